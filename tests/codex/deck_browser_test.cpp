// The deck browser: the buttons of the run's two characters, each character's deck in deck order
// with the additions its copies carry, and the text of a held card.
#include <set>
#include <string>
#include <vector>

#include "game/codex/card_entry.hpp"
#include "game/content/all_res.hpp"
#include "tests/codex/codex_fixture.hpp"

namespace dw::testing_support {
namespace {

// Runs the deck browser on the fixture's small run. A test rewrites Run().Cards, sends a
// DateCheckCon command or clicks a node, then reads the node tree back: Entries() gives the card
// behind a view with its addition, Texts() the label drawn on it. The first test takes
// SplitCardEntry alone, with entries of no, one and two slashes and an empty one.
TEST(CardEntryTest, SplitsTheCardNameFromItsAddition) {
  struct Case {
    const char* entry;
    const char* name;
    const char* add;
  };
  // A name with no slash and one ending in a slash must split alike, so an empty CardAdd means a
  // plain copy in both.
  const Case cases[] = {
      {"烈阳", "烈阳", ""},
      {"烈阳/增加伤害03", "烈阳", "增加伤害03"},
      {"烈阳/增加伤害03/增加护甲02", "烈阳", "增加伤害03"},  // up to a second "/"
      {"烈阳/", "烈阳", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const CardEntry split = SplitCardEntry(c.entry);
    EXPECT_EQ(split.CardName, c.name) << c.entry;
    EXPECT_EQ(split.CardAdd, c.add) << c.entry;
  }
}

class DeckBrowserTest : public CodexFixture {
 protected:
  Node& Cards() { return At("@DateCheckCon.CharCard"); }
  // Hidden buttons stay children of the list, so the shown flag decides and not the count. The set
  // leaves the order of the buttons out of the comparison.
  std::set<std::string> ShownButtons() {
    std::set<std::string> shown;
    for (const auto& button : At("@DateCheckCon.CharList").Children())
      if (button->shown) shown.insert(button->name);
    return shown;
  }
};

TEST_F(DeckBrowserTest, ExactlyTheTwoCharactersOfTheRunHaveButtons) {
  Call("DateCheckCon.Show");
  EXPECT_TRUE(At("Canvas/DateCheck").shown);
  EXPECT_EQ(ShownButtons(), (std::set<std::string>{"太阳", "青蛇"}));
  // Every character a run may bring has a button that opens its deck.
  EXPECT_EQ(At("@DateCheckCon.CharList").ChildCount(), 6u);
  for (const auto& button : At("@DateCheckCon.CharList").Children())
    EXPECT_EQ(button->binding, "DateCheckCon.CheckChar " + button->name);
}

TEST_F(DeckBrowserTest, ShownAnyOtherWayItStillShowsTheRunsPair) {
  Call("DateCheckCon.Show");
  Call("UI.Hide Canvas/DateCheck");
  // The pair changes while the panel is hidden, and the panel comes back without
  // DateCheckCon.Show. Buttons left over from the first opening would still name "太阳" and "青蛇".
  Run().Cards = {CardList{"梦行", {"青鳞"}}, CardList{"时空", {}}};
  Call("UI.Show Canvas/DateCheck");
  Frame(1.0 / 60);
  EXPECT_EQ(ShownButtons(), (std::set<std::string>{"梦行", "时空"}));
}

TEST_F(DeckBrowserTest, ACharactersDeckShowsInDeckOrderWithItsAdditions) {
  // "余烬" comes first and again last, so sorting or merging copies would show. The last entry loses
  // its third part: "余烬/增加护甲02/多余" is expected back as "余烬/增加护甲02".
  Run().Cards[0].AllCard = {"余烬", "烈阳/增加伤害03", "烈阳", "余烬/增加护甲02/多余"};
  Call("DateCheckCon.Show");
  Click("Canvas/DateCheck/CharList/太阳");
  EXPECT_TRUE(At("@DateCheckCon.Char").shown);
  EXPECT_EQ(At("@DateCheckCon.CharName").text, "太阳");
  EXPECT_EQ(Entries(Cards()),
            (std::vector<std::string>{"余烬", "烈阳/增加伤害03", "烈阳", "余烬/增加护甲02"}));
  EXPECT_EQ(Texts(Cards(), "Name"), (std::vector<std::string>{"余烬", "烈阳", "烈阳", "余烬"}));
  // A strengthened copy is marked; a plain one is not.
  std::vector<bool> marked;
  for (const auto& view : Cards().Children()) marked.push_back(view->Find("Game.CodexCardAdd") != nullptr);
  EXPECT_EQ(marked, (std::vector<bool>{false, true, false, true}));
}

TEST_F(DeckBrowserTest, AnotherCharacterOrAReopeningReplacesTheCards) {
  Call("DateCheckCon.CheckChar 太阳");
  // Without clearing the list first, this second call would leave four cards instead of two.
  Call("DateCheckCon.CheckChar 太阳");
  EXPECT_EQ(Entries(Cards()), (std::vector<std::string>{"烈阳", "余烬"}));
  Call("DateCheckCon.CheckChar 青蛇");
  EXPECT_EQ(Entries(Cards()), std::vector<std::string>{"青鳞"});
  Call("DateCheckCon.CheckChar 狂想");  // not in the run: no deck of that name
  EXPECT_EQ(Cards().ChildCount(), 0u);
}

TEST_F(DeckBrowserTest, BackReturnsToTheCharactersAndReopeningStartsThere) {
  Call("DateCheckCon.CheckChar 青蛇");
  Click("Canvas/DateCheck/Char/Back");
  EXPECT_FALSE(At("@DateCheckCon.Char").shown);
  // A deck is opened again first, so that Show has something to close.
  Call("DateCheckCon.CheckChar 青蛇");
  Call("DateCheckCon.Show");
  EXPECT_FALSE(At("@DateCheckCon.Char").shown);
}

TEST_F(DeckBrowserTest, AHeldCardShowsItsTextBesideTheDeck) {
  Call("DateCheckCon.CheckChar 太阳");
  // Child 1 is "余烬", the second card of the fixture's deck for "太阳".
  Node& second = *Cards().Child(1);
  Press(second);
  Node& panel = At("@DateCheckCon.CardDesPanel");
  EXPECT_TRUE(panel.shown);
  EXPECT_NE(panel.FindPath("Des/Text")->text.find("余烬的说明"), std::string::npos);
  Release(second);
  EXPECT_FALSE(panel.shown);
}

TEST_F(DeckBrowserTest, ACardMissingFromTheContentShowsByItsName) {
  Run().Cards[1].AllCard = {"青鳞", "不存在的卡/增加伤害01"};
  Call("DateCheckCon.CheckChar 青蛇");
  EXPECT_EQ(Texts(Cards(), "Name"), (std::vector<std::string>{"青鳞", "不存在的卡"}));
}

TEST_F(DeckBrowserTest, ALongDeckScrollsAndADragOnACardMovesIt) {
  Run().Cards[0].AllCard.assign(30, "烈阳");
  Call("DateCheckCon.CheckChar 太阳");
  Node& box = At("Canvas/DateCheck/Char/Cards");
  EXPECT_TRUE(box.Find("Bar")->shown);
  const float top = Cards().rect.y;
  Node& card = *Cards().Child(0);
  Press(card);
  // The gesture starts on a card that also answers a press, so it must move the list by the 200
  // dragged and leave no description open.
  for (const float y : {0.0f, 200.0f}) card.onDrag({0, y});
  Release(card);
  EXPECT_FLOAT_EQ(Cards().rect.y, top + 200);
  EXPECT_FALSE(At("@DateCheckCon.CardDesPanel").shown);
}

}  // namespace
}  // namespace dw::testing_support
