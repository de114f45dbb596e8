#include "game/screens/title_screen.hpp"

namespace dw {

TitleScreen::TitleScreen(Services& services_)
    : DateScreen(services_, ScreenId::Title),
      BigAnim(Need(Canvas, "BigAnim"), Need(Canvas, "LoadGame"), clock, services_.random, Persist),
      Setting(*this, Need(Canvas, "Settings/Box"), services_, Music),
      CharChoseCon(*this),
      GiftCon(*this, CharChoseCon),
      CorridorCon(*this),
      NewRunCon(*this),
      ModeLocks(*this),
      DreamEntry(*this) {
  Setting.Register(operations);
  CharChoseCon.Register(operations);
  GiftCon.Register(operations);
  CorridorCon.Register(operations);
  NewRunCon.Register(operations);
  Persist.Anim = &Need(Canvas, "BigAnim");
  Node& storyChose = Need(Canvas, "StoryChose");
  Persist.StoryPanel = &Need(storyChose, "Panel");
  for (const char* panel : {"UnlockPanelDream", "UnlockPanelMalic", "UnlockPanelTrain"})
    Need(*Persist.StoryPanel, std::string(panel) + "/CostTip");
  Expose("SaveAndLoad.Anim", *Persist.Anim);
  // The fate points every panel of this screen spends, always up to date in the corner; the mode
  // menu offers a special opening once the endings it follows have been reached.
  Node& fate = Need(Canvas, "FatePoint/Count");
  Node& playEnd = Need(*Persist.StoryPanel, "Special/End");
  Node& playTrueEnd = Need(*Persist.StoryPanel, "Special/TrueEnd");
  clock.EachFrame([this, &fate, &playEnd, &playTrueEnd](float) {
    fate.text = std::to_string(Res.GlobalDate.FatePoint);
    playEnd.shown = Persist.CanPlayEnd();
    playTrueEnd.shown = Persist.CanPlayTrueEnd();
  });
}

void TitleScreen::Start() {
  BigAnim.Show();
  CharChoseCon.CharFresh();  // the unlocks come with the cross-run record just read
  Music.PlayBgm("House");  // the quiet music of the ward
}

}  // namespace dw
