// The place panel's choice buttons: a choice that leaves the place closes the panel; the figures on
// a button can be hidden.
#include <gtest/gtest.h>

#include <memory>

#include "game/places/chose_btn.hpp"
#include "game/places/map_con.hpp"
#include "game/run/control.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class ChoseBtnTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    ASSERT_NE(Con().Map, nullptr);
    Node& panel = *Con().Map;
    panel.component = std::make_unique<MapCon>(panel);
    place_ = panel.Get<MapCon>();
    ASSERT_NE(place_->Choses, nullptr);
  }
  // A choice button in the panel's "Choses", with two figures under its "Chars".
  ChoseBtn& AddButton(bool autoOut) {
    Node& button = place_->Choses->Add("Chose");
    Node& chars = button.Add("Chars");
    chars.Add("A");
    chars.Add("B");
    ChoseDate chose;
    chose.isAutoOut = autoOut;
    button.component = std::make_unique<ChoseBtn>(button, Con(), chose);
    return *button.Get<ChoseBtn>();
  }
  MapCon* place_ = nullptr;
};

TEST_F(ChoseBtnTest, FindsItsPanelAndClosesItOnlyForAChoiceThatLeaves) {
  for (bool autoOut : {false, true}) {
    Con().Map->shown = true;
    ChoseBtn& button = AddButton(autoOut);
    button.Click();
    EXPECT_EQ(button.MapCon, place_) << autoOut;
    EXPECT_EQ(Con().Map->shown, !autoOut) << autoOut;
  }
}

TEST_F(ChoseBtnTest, TheFiguresOnAButtonCanBeHidden) {
  ChoseBtn& button = AddButton(false);
  Node& chars = *place_->Choses->Find("Chose")->Find("Chars");
  button.CheckTrigger();
  for (const auto& figure : chars.Children()) EXPECT_FALSE(figure->shown) << figure->name;
}

TEST_F(ChoseBtnTest, ThePlacePanelHasItsPartsAndStartsHidden) {
  EXPECT_FALSE(Con().Map->shown);
  for (Node* part : {place_->BackPic, place_->BackDes, place_->PlaceName, place_->Exit, place_->Choses})
    EXPECT_NE(part, nullptr);
}

}  // namespace
}  // namespace dw
