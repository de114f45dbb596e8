#include "game/fight/fight_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

void FightCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, "FightPanel");
  for (size_t slot = 0; slot < names_.size(); ++slot)
    names_[slot] = &screen.Need(*panel_, "Enemys/Enemy" + std::to_string(slot) + "/Name");
  operations.Add("FightCon.Victory", [this] { Victory(); });
  operations.Add("FightCon.Lose", [this] { Lose(); });
}

void FightCon::FightLoad(const std::string& EnemyLeft, const std::string& Boss, const std::string& EnemyRight) {
  Enemys = {EnemyLeft, Boss, EnemyRight};
  for (size_t slot = 0; slot < Enemys.size(); ++slot) {
    names_[slot]->text = Enemys[slot];
    names_[slot]->Parent()->shown = !Enemys[slot].empty() && Enemys[slot] != "1";
  }
  panel_->shown = true;
}

void FightCon::Victory() {
  panel_->shown = false;
  SaveDate& run = Con.links.res.SaveDate;
  Con.GoldAdd(run.playerDate.Rob);
  ++run.FightCount;
  Con.GetFightReward();
  Con.Tower->DateFresh();
}

void FightCon::Lose() {
  GlobalDate& global = Con.links.res.GlobalDate;
  global.WhoKill = Enemys[1];
  global.isDeadRe = true;
  Con.links.persist.SaveGlob();
  Con.links.services.requestSwitch(ScreenId::Game);
}

}  // namespace dw
