/*
 * Builds the run's controllers round one shared Control and joins them in both directions. Control
 * comes first because the others take it at construction; it then receives their addresses, and
 * only after that are it and the panels bound to the canvas and the operations. Starting the
 * screen is left wholly to Control.
 */
#include "game/screens/game_screen.hpp"

namespace dw {

GameScreen::GameScreen(Services& services_)
    : DateScreen(services_, ScreenId::Game),
      Control(ControlLinks{*this, services_, Res, Persist, Music, Reward, services_.random, services_.layouts, clock, Advert}),
      FightCon(Control),
      TowerCon(Control),
      CardBuyCon(Control),
      CardUpCon(Control),
      JumpCon(Control),
      SmallGameCon(Control),
      ChoseCon(Control),
      DarkText(Control),
      ScenePanelCon(Control),
      CharDateCheck(Control),
      DateCheckCon(Control),
      CardFightCheck(Control),
      NowLoad(Control, [this](const std::string& message) { Notify(message); }),
      Menu(*this),
      Setting(*this, Need(Canvas, "Settings/Box"), services_, Music, [this] { Control.ShowSpeed(); }) {
  // Members are destroyed in reverse order, so the controllers are gone before Control is: its
  // destructor must not follow these pointers.
  Control.Dia = &Dia;
  Control.Fight = &FightCon;
  Control.Tower = &TowerCon;
  Control.CardBuy = &CardBuyCon;
  Control.CardUp = &CardUpCon;
  Control.Jump = &JumpCon;
  Control.SmallGame = &SmallGameCon;
  Control.Chose = &ChoseCon;
  Control.darkText = &DarkText;
  Control.ScenePanel = &ScenePanelCon;
  Control.Bind(Canvas, operations);
  for (PanelCon* panels : std::initializer_list<PanelCon*>{&FightCon, &TowerCon, &CardBuyCon, &CardUpCon, &JumpCon,
                                                          &SmallGameCon, &ChoseCon, &DarkText, &ScenePanelCon,
                                                          &CharDateCheck, &DateCheckCon, &CardFightCheck})
    panels->Bind(*this, Canvas, operations);
  Persist.SaveMark = &Need(Canvas, "SaveMark");
  NowLoad.Bind(operations);
  Setting.Register(operations);
  clock.EachFrame([this](float) { NowLoad.Update(); });
}

void GameScreen::Start() { Control.Start(); }

}  // namespace dw
