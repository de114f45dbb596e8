// The three settlements that end a run, each written into the run history, and the advert that pays
// the last one again.
#include <string>

#include "engine/advert.hpp"
#include "engine/node.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/run/dead_killer.hpp"
#include "game/run/reward_true.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_and_load.hpp"

namespace dw {

namespace {

constexpr int kTrainFate = 100;

// The ending on show: the topmost of the end panel's endings, by its title.
std::string EndingShown(const Node* endPanel) {
  if (!endPanel) return "";
  for (size_t i = endPanel->ChildCount(); i-- > 0;) {
    const Node& ending = *endPanel->Child(i);
    if (!ending.shown || ending.name == "Settlement") continue;
    const Node* title = ending.Find("Title");
    return title ? title->text : ending.name;
  }
  return "";
}

}  // namespace

std::string Control::RunSummary(const SaveDate& run) {
  return "本轮游戏中\n你共进行了[" + std::to_string(run.FightCount) + "]场战斗\n收集了[" +
         std::to_string(run.RelicHave.size()) + "]件遗物\n\n共计获得[" + std::to_string(RunFatePoints(run)) + "]命运点数";
}

void Control::BindSettlement(Node& canvas, Operations& operations) {
  Screen& screen = links.screen;
  if (!DeadSettlement) DeadSettlement = &screen.Need(canvas, "DeadPanel/Settlement");
  DeadSettlementDes = &screen.Need(*DeadSettlement, "Des");
  EndSettlementPanel = &screen.Need(canvas, "EndPanel/Settlement");
  EndSettlementDes = &screen.Need(*EndSettlementPanel, "Des");
  BindKiller(screen, screen.Need(canvas, "DeadPanel"));
  AddOperations(operations, {
      {"Settlement", &Control::Settlement},
      {"EndSettlement", &Control::EndSettlement},
      {"TrainSettlement", &Control::TrainSettlement},
      {"ADDouble", &Control::ADDouble},
  });
}

void Control::SettleRun(Node& panel, Node& des, const std::string& text, int points, RunEnd end,
                        const std::string& ending) {
  // A settlement that could not be written leaves the panel closed: the notice says why, and the
  // control settles again once the folder takes it.
  if (panel.shown || !links.persist.Settle(links.res.SaveDate, end, ending, points)) return;
  panel.shown = true;
  des.text = text;
  DoubleFateTimely = points;
}

void Control::Settlement() {
  const SaveDate& run = links.res.SaveDate;
  SettleRun(*DeadSettlement, *DeadSettlementDes, RunSummary(run), RunFatePoints(run), RunEnd::Death, "");
}

void Control::EndSettlement() {
  const SaveDate& run = links.res.SaveDate;
  SettleRun(*EndSettlementPanel, *EndSettlementDes, RunSummary(run), RunFatePoints(run), RunEnd::Ending,
            EndingShown(EndPanel));
}

void Control::TrainSettlement() {
  SettleRun(*EndSettlementPanel, *EndSettlementDes,
            "你通过了这次训练\n\n共计获得[" + std::to_string(kTrainFate) + "]命运点数", kTrainFate, RunEnd::Training, "");
}

void Control::ADDouble() {
  if (DoubleFateTimely <= 0) return;  // nothing to pay again
  RewardTrue& reward = links.reward;
  reward.FateGive = DoubleFateTimely;
  links.advert.Play(
      [this, &reward] {
        DoubleFateTimely = 0;  // a settlement is doubled once
        reward.Show();
      },
      [&reward] { reward.FateGive = 0; });  // a closed video pays nothing later either
}

}  // namespace dw
