// The title's purchases for fate points (the preparation screen's, a locked character's, a locked
// mode's and the corridor's news): one point short the control is greyed and a click on it changes nothing but says
// why over it; at the price it is usable and pays. The level-up and the nightmare also say why when
// no points could help.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/screens/refusal.hpp"
#include "game/screens/title_screen.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class FatePointRefusalTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    game_.Open(ScreenId::Title);
    Frame(1.0 / 60);  // the title reads the cross-run file when shown
    Title().CharChoseCon.LeftDes->text = "左侧角色";
    Title().CharChoseCon.RightDes->text = "右侧角色";
  }
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
  GlobalDate& Global() { return Title().Res.GlobalDate; }
  void Open() {
    game_.services.random.Script({0, 0, 0, 0});
    Call("GiftCon.Load");
  }
  // Opens the prop panel with one prop at `Lev`, selected.
  void OpenProp(int Lev) {
    PropDate prop;
    prop.PropertyName = "油灯";
    prop.Lev = Lev;
    Global().AllPropDate = {prop};
    Open();
    Call("GiftCon.OpenProp");
    Click("@GiftCon.PropList/#0");
  }
  // The text of the refusal notice if one was fired since the last look, else "".
  std::string Refusal(Node& control) {
    Node* notice = RefusalNotice(control);
    if (!notice || notice->TakeTriggers() != std::vector<std::string>{"Show"}) return "";
    return notice->Child(0)->text;
  }
};

TEST_F(FatePointRefusalTest, OnePointShortGreysThePurchaseAndItsClickOnlySaysWhy) {
  struct Purchase {
    const char* what;
    const char* control;
    int price;
    std::function<void()> open;  // over the points already set
  };
  const std::vector<Purchase> purchases = {
      {"strength", "Canvas/SpeGift/State/Str/Add", 10, [this] { Global().StartStr = 2; Open(); }},
      {"agility", "Canvas/SpeGift/State/Agi/Add", 5, [this] { Global().StartAgi = 1; Open(); }},
      {"intellect", "Canvas/SpeGift/State/Int/Add", 30, [this] { Global().StartInt = 3; Open(); }},
      {"life", "Canvas/SpeGift/State/Blood/Add", 5, [this] { Global().StartBlood = 5; Open(); }},
      {"gold", "Canvas/SpeGift/State/Rob/Add", 6, [this] { Global().StartRob = 3; Open(); }},
      {"the redeal", "Canvas/SpeGift/Fresh", 5, [this] { Open(); }},
      {"the nightmare", "Canvas/SpeGift/BuyDream", 300, [this] { Open(); }},
      {"a prop's level", "Canvas/SpeGift/PropPanel/LevUp", 11, [this] { OpenProp(2); }},
      {"a character", "Canvas/CharChose/LockPanel/Box/UnlockPoint", 100,
       [this] {
         Call("UI.Show Canvas/CharChose");
         Click("Canvas/CharChose/Left/LeftChars/时空");
       }},
      {"a news page", "Canvas/Corridor/PanelLeft/NewPanel/Buy/BuyBtn", 10,
       [this] {
         Call("UI.Show Canvas/Corridor");
         Click("Canvas/Corridor/Menu/OpenNew");
       }},
      // Last: once unlocked, the same click enters the mode.
      {"a mode", "Canvas/StoryChose/Panel/UnlockPanelTrain/PointUnLock", 500,
       [this] {
         Call("UI.Show Canvas/StoryChose");
         Call("SaveAndLoad.isPlayTrain");
       }},
  };
  for (const Purchase& p : purchases) {
    for (const int points : {p.price - 1, p.price}) {
      SCOPED_TRACE(std::string(p.what) + " with " + std::to_string(points));
      Global() = GlobalDate{};
      Global().FatePoint = points;
      p.open();
      Node& control = At(p.control);
      const bool pays = points >= p.price;
      EXPECT_EQ(control.interactable, pays);
      const GlobalDate before = Global();
      const std::vector<std::string> gifts = Title().Res.SaveDate.Gift;
      game_.services.random.Script({1, 1, 1, 1});
      Click(p.control);
      if (pays) {
        EXPECT_EQ(Global().FatePoint, 0);
        EXPECT_EQ(Refusal(control), "");
      } else {
        GlobalDate after = Global();
        after.Version = before.Version;  // a write of the record stamps its version, and that is all
        EXPECT_EQ(after, before);
        EXPECT_EQ(Title().Res.SaveDate.Gift, gifts);
        EXPECT_EQ(Refusal(control), "命运点数不足");
      }
    }
  }
}

TEST_F(FatePointRefusalTest, WhatNoPointsCouldBuySaysWhyToo) {
  Global().FatePoint = 1000;
  Global().canPlay = "梦魇";
  OpenProp(10);
  Node& levUp = At("Canvas/SpeGift/PropPanel/LevUp");
  EXPECT_FALSE(levUp.interactable);
  Click("Canvas/SpeGift/PropPanel/LevUp");
  EXPECT_EQ(Refusal(levUp), "已达最高等级");

  Call("GiftCon.OpenProp");  // nothing selected
  EXPECT_FALSE(levUp.interactable);
  Click("Canvas/SpeGift/PropPanel/LevUp");
  EXPECT_EQ(Refusal(levUp), "请先选择一件道具");

  Node& dream = At("Canvas/SpeGift/BuyDream");
  EXPECT_FALSE(dream.interactable);
  Click("Canvas/SpeGift/BuyDream");
  EXPECT_EQ(Refusal(dream), "已解锁");
  EXPECT_EQ(Global().canPlay, "梦魇");
  EXPECT_EQ(Global().AllPropDate[0].Lev, 10);

  Global().NewsUnLock = 1000;  // more than there are pages
  Call("UI.Show Canvas/Corridor");
  Click("Canvas/Corridor/Menu/OpenNew");
  Node& buyNews = At("Canvas/Corridor/PanelLeft/NewPanel/Buy/BuyBtn");
  EXPECT_FALSE(buyNews.interactable);
  Click("Canvas/Corridor/PanelLeft/NewPanel/Buy/BuyBtn");
  EXPECT_EQ(Refusal(buyNews), "旧报已全部买下");
  EXPECT_EQ(Global().NewsUnLock, 1000);
  EXPECT_EQ(Global().FatePoint, 1000);
}

}  // namespace
}  // namespace dw
