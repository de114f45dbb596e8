/*
 * Writes the dialogues through the record writer, then parses that JSON again to thin out the
 * lines.
 */
#include "game/content/dialogues_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/record.hpp"

namespace dw {

std::string DialoguesFileText(const std::vector<XDiaDate>& dialogues) {
  auto list = nlohmann::ordered_json::parse(RecordToJson(dialogues));
  const auto defaults = nlohmann::ordered_json::parse(RecordToJson(DiaDate{}));
  for (auto& dialogue : list) {
    for (auto& line : dialogue["Dias"]) {
      for (auto field = line.begin(); field != line.end();) {
        // erase returns the following field, so only the branch that keeps a field advances. An
        // isDark of false equals the default and is dropped.
        if (field.key() != "DiaText" && *field == defaults[field.key()]) field = line.erase(field);
        else ++field;
      }
    }
  }
  return list.dump(1) + "\n";
}

}  // namespace dw
