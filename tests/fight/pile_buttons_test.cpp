// The "抽牌库" and "弃牌库" buttons show how many cards both characters' piles hold, following
// draws, plays and discards.
#include <gtest/gtest.h>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

class PileButtonsTest : public testing_support::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    Start({OneRecord("打击", Hit(3))});
    FightCon& f = Fight();
    f.DrawCardLeft = {"打击", "打击", "打击"};
    f.DrawCardRight = {"打击", "打击"};
    f.DeadCardLeft.clear();
    f.DeadCardRight = {"打击"};
    f.Fresh();
  }
  // The counts as the buttons show them now.
  std::pair<std::string, std::string> Shown() {
    return {At("Canvas/FightPanel/DrawPile/Count/Text").text, At("Canvas/FightPanel/DeadPile/Count/Text").text};
  }
};

TEST_F(PileButtonsTest, TheCountsFollowDrawsPlaysAndDiscards) {
  using Counts = std::pair<std::string, std::string>;
  EXPECT_EQ(Shown(), (Counts{"5", "1"}));
  Fight().DrawLeft(2);
  EXPECT_EQ(Shown(), (Counts{"3", "1"}));
  Card* card = Fight().Hand("Left").back();
  ASSERT_NE(card, nullptr);
  Play(*card, 1);  // played, it goes onto the discard pile
  EXPECT_EQ(Shown(), (Counts{"3", "2"}));
  // An empty draw pile takes the discard pile back before it deals.
  Fight().DrawCardLeft.clear();
  Fight().DrawCardRight.clear();
  Fight().DeadCardRight.clear();
  Fight().DrawLeft(1);
  EXPECT_EQ(Shown(), (Counts{"0", "0"}));
  // A card put into a pile by a rule shows within the presentation pump's period.
  Fight().PutCardStore("打击", "Right");
  Frame(0.31);
  EXPECT_EQ(Shown(), (Counts{"1", "0"}));
}

}  // namespace
}  // namespace dw
