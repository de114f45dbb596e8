#pragma once
// Screen 1: the run. The main controller and every controller of the run's panels live here, with
// the in-run menu and its settings.
#include "game/codex/card_fight_check.hpp"
#include "game/codex/char_date_check.hpp"
#include "game/codex/date_check_con.hpp"
#include "game/dialogue/chose_con.hpp"
#include "game/dialogue/dark_text.hpp"
#include "game/dialogue/dia_con.hpp"
#include "game/dialogue/scene_panel_con.hpp"
#include "game/fight/fight_con.hpp"
#include "game/jump/jump_con.hpp"
#include "game/run/control.hpp"
#include "game/run/now_load.hpp"
#include "game/screens/date_screen.hpp"
#include "game/screens/run_menu.hpp"
#include "game/screens/settings.hpp"
#include "game/shop/card_buy_con.hpp"
#include "game/small_game/small_game_con.hpp"
#include "game/tower/tower_con.hpp"
#include "game/upgrade/card_up_con.hpp"

namespace dw {

class GameScreen : public DateScreen {
 public:
  explicit GameScreen(Services& services);
  void Start() override;
  ScreenId Id() const override { return ScreenId::Game; }

  dw::Control Control;
  DiaCon Dia;
  dw::FightCon FightCon;
  dw::TowerCon TowerCon;
  dw::CardBuyCon CardBuyCon;
  dw::CardUpCon CardUpCon;
  dw::JumpCon JumpCon;
  dw::SmallGameCon SmallGameCon;
  dw::ChoseCon ChoseCon;
  dw::DarkText DarkText;
  dw::ScenePanelCon ScenePanelCon;
  dw::CharDateCheck CharDateCheck;
  dw::DateCheckCon DateCheckCon;
  dw::CardFightCheck CardFightCheck;
  dw::NowLoad NowLoad;  // the maintenance trigger, polled every frame
  RunMenu Menu;         // before the settings: it adds their panel
  Settings Setting;
};

}  // namespace dw
