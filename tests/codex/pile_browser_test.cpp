// The battle's pile browser: both characters' draw or discard piles in their stored order, the left
// one on the left, and nothing for a name that is no pile.
#include <string>
#include <vector>

#include "game/fight/fight_con.hpp"
#include "tests/codex/codex_fixture.hpp"

namespace dw::testing_support {
namespace {

// Opens the battle's pile browser on four piles that SetUp writes straight into the FightCon, with
// no battle played. A test sends CardFightCheck.Check with a pile's name, or clicks through to it,
// and compares the left and right lists with the stored piles.
class PileBrowserTest : public CodexFixture {
 protected:
  void SetUp() override {
    CodexFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the fight is used.
    if (HasFatalFailure()) return;
    FightCon& fight = *Con().Fight;
    // "余烬" lies on both sides of another card, so a browser that sorts or merges copies fails.
    fight.DrawCardLeft = {"余烬", "烈阳/增加伤害03", "余烬"};
    fight.DrawCardRight = {"青鳞"};
    fight.DeadCardLeft = {"烈阳"};
    fight.DeadCardRight = {"蛇蜕", "青鳞/增加护甲02"};
  }
  Node& Left() { return At("@CardFightCheck.LeftList"); }
  Node& Right() { return At("@CardFightCheck.RightList"); }
};

TEST_F(PileBrowserTest, EachPileShowsInItsOrderOnItsCharactersSide) {
  struct Case {
    const char* pile;
    std::vector<std::string> left, right;
  };
  // The unknown name runs last, while both lists still hold the discard piles, so empty lists
  // prove they were cleared.
  const Case cases[] = {
      {"抽牌库", {"余烬", "烈阳/增加伤害03", "余烬"}, {"青鳞"}},
      {"弃牌库", {"烈阳"}, {"蛇蜕", "青鳞/增加护甲02"}},
      {"手牌", {}, {}},  // no such pile: the lists are only emptied
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    Call(std::string("CardFightCheck.Check ") + c.pile);
    EXPECT_EQ(Entries(Left()), c.left);
    EXPECT_EQ(Entries(Right()), c.right);
    EXPECT_EQ(At("Canvas/CardFightCheck/Char/LeftBox/None").shown, c.left.empty());
  }
}

TEST_F(PileBrowserTest, CheckingAgainShowsThePileAsItIsNowWithoutRepeats) {
  Call("CardFightCheck.Check 抽牌库");
  // The draw pile shrinks from three cards to two. A list that was not cleared would hold five.
  Con().Fight->DrawCardLeft.pop_back();
  Call("CardFightCheck.Check 抽牌库");
  EXPECT_EQ(Entries(Left()), (std::vector<std::string>{"余烬", "烈阳/增加伤害03"}));
  EXPECT_EQ(Right().ChildCount(), 1u);
}

TEST_F(PileBrowserTest, ClosingEmptiesBothLists) {
  // The two commands joined by ";" show the panel and then fill it, so there is something for
  // Close to empty.
  Call("UI.Show Canvas/CardFightCheck;CardFightCheck.Check 弃牌库");
  Click("Canvas/CardFightCheck/Close");
  EXPECT_FALSE(At("Canvas/CardFightCheck").shown);
  EXPECT_EQ(Left().ChildCount(), 0u);
  EXPECT_EQ(Right().ChildCount(), 0u);
}

TEST_F(PileBrowserTest, TheHeadingsNameThePileAndEachSidesCount) {
  Con().Fight->LeftName->text = "太阳";
  Con().Fight->RightName->text = "青蛇";
  Call("CardFightCheck.Check 弃牌库");
  EXPECT_EQ(At("Canvas/CardFightCheck/Title").text, "弃牌库");
  EXPECT_EQ(At("Canvas/CardFightCheck/Char/LeftTitle").text, "太阳 · 1张");
  EXPECT_EQ(At("Canvas/CardFightCheck/Char/RightTitle").text, "青蛇 · 2张");
}

TEST_F(PileBrowserTest, TheBattlesButtonOpensAPileAndAHeldCardShowsItsText) {
  Con().FightPanel->shown = true;
  Click("Canvas/FightPanel/DeadPile");
  EXPECT_TRUE(At("Canvas/CardFightCheck").shown);
  // The right discard pile starts with "蛇蜕" and the right draw pile with "青鳞", so this card also
  // tells which pile the button opened.
  Node& card = *Right().Child(0);
  Press(card);
  Node& panel = At("@CardFightCheck.CardDesPanel");
  EXPECT_TRUE(panel.shown);
  EXPECT_NE(panel.FindPath("Des/Text")->text.find("蛇蜕的说明"), std::string::npos);
  Release(card);
  EXPECT_FALSE(panel.shown);
}

}  // namespace
}  // namespace dw::testing_support
