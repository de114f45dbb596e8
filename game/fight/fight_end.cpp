// For now the battle screen lets the player decide a battle's outcome with two placeholder buttons.
#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

void FightCon::Victory() {
  Panel->shown = false;
  SaveDate& run = Con.links.res.SaveDate;
  Con.GoldAdd(run.playerDate.Rob);
  ++run.FightCount;
  Con.GetFightReward();
  Con.Tower->DateFresh();
}

void FightCon::Lose() {
  GlobalDate& global = Con.links.res.GlobalDate;
  global.WhoKill = BossName;
  global.isDeadRe = true;
  Con.links.persist.SaveGlob();
  Con.links.services.requestSwitch(ScreenId::Game);
}

}  // namespace dw
