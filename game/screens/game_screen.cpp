#include "game/screens/game_screen.hpp"

namespace dw {

GameScreen::GameScreen(Services& services_) : DateScreen(services_, ScreenId::Game) {
  Persist.ValueTipAnim = &Need(Canvas, "ValueTip");
  Need(*Persist.ValueTipAnim, "Text");
  Expose("Control.ValueTipAnim", *Persist.ValueTipAnim);
}

void GameScreen::Start() {
  if (services.saves.Exists(kRunFile)) Persist.Load();
  Persist.LoadGlobal();
  Music.PlayBgm("Tow");
}

}  // namespace dw
