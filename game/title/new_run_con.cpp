/*
 * Steers between two panels, the question and the character selection, by whether the save still
 * holds a live run; the three operations registered at the end drive it.
 */
#include "game/title/new_run_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "game/screens/date_screen.hpp"

namespace dw {

std::string NewRunQuestion(int fights, int relics, int points) {
  return "当前的梦境尚未结束…\n开始新的梦境，会先结算它：\n你共进行了[" + std::to_string(fights) + "]场战斗，收集了[" +
         std::to_string(relics) + "]件遗物\n可获得[" + std::to_string(points) + "]命运点数";
}

// Members initialise in the order they are declared, so ask_ must stay declared before text_,
// which is looked up inside it.
NewRunCon::NewRunCon(DateScreen& screen)
    : persist_(screen.Persist),
      ask_(screen.Need(screen.Canvas, "NewRunAsk")),
      text_(screen.Need(ask_, "Box/Text")),
      charChose_(screen.Need(screen.Canvas, "CharChose")) {}

void NewRunCon::Begin() {
  const std::optional<SaveDate> run = persist_.LiveRun();
  if (!run) {
    charChose_.shown = true;
    return;
  }
  text_.text = NewRunQuestion(run->FightCount, static_cast<int>(run->RelicHave.size()), RunFatePoints(*run));
  ask_.shown = true;
}

void NewRunCon::SettleAndBegin() {
  // Settling comes first: the character selection must not open while the old run is still
  // unsettled.
  if (!persist_.SettleLiveRun()) return;
  ask_.shown = false;
  charChose_.shown = true;
}

void NewRunCon::Cancel() { ask_.shown = false; }

void NewRunCon::Register(Operations& operations) {
  operations.Add("NewRunCon.Begin", [this] { Begin(); });
  operations.Add("NewRunCon.SettleAndBegin", [this] { SettleAndBegin(); });
  operations.Add("NewRunCon.Cancel", [this] { Cancel(); });
}

}  // namespace dw
