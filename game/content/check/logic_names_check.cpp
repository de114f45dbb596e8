// The names the game's own rules use must each have a record.
#include <string>

#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"

namespace dw {

void CheckLogicNames(ContentCheck& check) {
  for (const KnownNames& list : LogicNames()) {
    const RecordKind& kind = KindOf(list.kind);
    for (std::string_view name : list.names)
      if (!(check.names.*kind.names).count(std::string(name)))
        check.Report(kind.file, std::string(name), std::string(list.why) + ", but there is no record of this name");
  }
}

}  // namespace dw
