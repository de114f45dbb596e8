/*
 * Runs the content checks one after another over a single ContentCheck, which collects their
 * problem lines.
 */
#include "game/content/check/check_content.hpp"

#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"

namespace dw {

std::vector<std::string> CheckContent(const Content& content, const Layouts& layouts, const DataFiles& files) {
  ContentCheck check(content, layouts, files);
  // The checks share one signature, so the braced list deduces one function pointer type.
  for (auto run : {CheckLogicNames, CheckCards, CheckEnemies, CheckDialogues, CheckDialogueReach, CheckTowers,
                   CheckHelpers, CheckRunStart, CheckBattle, CheckLayouts, CheckAudio})
    run(check);
  return check.TakeProblems();
}

}  // namespace dw
