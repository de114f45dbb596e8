// The preparation screen: the deal of the run's gifts, the start values, the prop levels, the
// nightmare mode, and the prop description the game screen's prop panel shares.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/window/font_finder.hpp"
#include "engine/placement.hpp"
#include "game/props/prop_des.hpp"
#include "game/screens/title_screen.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

// Tests the preparation screen by setting the records, scripting the random draws, acting through
// clicks or named operations, and comparing the records with the texts on screen. The fixture
// swaps the gift pool for five small gifts and marks both characters as chosen, without which the
// screen does not open. Prices are checked on both sides: exactly enough pays, one point short
// changes nothing. The last fixture opens the game screen instead and checks that its prop panel
// shows the same PropDes text.
GiftDate Gift(const std::string& name, int Rar) { return GiftDate{name, name + "的效果", Rar}; }

// Level 0 makes a locked prop. Value holds effect commands such as "增加力量05", and without any the
// description has no effect lines.
PropDate Prop(const std::string& name, int Lev, std::vector<std::string> Value = {}) {
  PropDate prop;
  prop.PropertyName = name;
  prop.Lev = Lev;
  prop.Des = name + "的来历";
  prop.Value = std::move(Value);
  return prop;
}

class GiftConTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A failed ASSERT in the base set-up returns only from that function, so without this check
    // the title would be opened on a fixture that is not ready.
    if (HasFatalFailure()) return;
    game_.Open(ScreenId::Title);
    ASSERT_TRUE(Title().Problems().empty()) << Title().Problems().front();
    Frame(1.0 / 60);  // the title reads the cross-run file when shown
    // The order matters, since scripted draws are positions in this list. The third argument is
    // the rarity, and all three rarities occur, so one deal can show each look.
    Res().AllGiftDate = {Gift("甲", 0), Gift("乙", 1), Gift("丙", 2), Gift("丁", 0), Gift("戊", 1)};
    Title().CharChoseCon.LeftDes->text = "左侧角色";
    Title().CharChoseCon.RightDes->text = "右侧角色";
  }
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
  GiftCon& Gifts() { return Title().GiftCon; }
  AllRes& Res() { return Title().Res; }
  GlobalDate& Global() { return Res().GlobalDate; }
  std::string Text(const std::string& path) { return At("Canvas/SpeGift/" + path).text; }
  // Opens the screen over the given draws of the first deal.
  void Load(const std::vector<double>& draws) {
    // The script has to be in place before the call, because opening the screen deals at once and
    // takes four draws.
    game_.services.random.Script(draws);
    Call("GiftCon.Load");
    ASSERT_TRUE(At("Canvas/SpeGift").shown);
  }
  std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (const auto& card : Gifts().List->Children()) names.push_back(card->Find("Name")->text);
    return names;
  }
};

TEST_F(GiftConTest, TheScreenOpensOnlyOnceBothCharactersAreChosen) {
  Res().SaveDate.Gift = {"旧的天赋"};
  // Each description is emptied in turn while the other stays filled, so a check of only one side
  // would be caught. The old gift in the record shows that a refused opening does not deal either.
  for (Node* des : {Title().CharChoseCon.LeftDes, Title().CharChoseCon.RightDes}) {
    const std::string kept = des->text;
    des->text.clear();
    Call("GiftCon.Load");
    EXPECT_FALSE(At("Canvas/SpeGift").shown);
    EXPECT_EQ(Res().SaveDate.Gift, std::vector<std::string>{"旧的天赋"});
    // Put back so the next round lacks only the other side, and the opening after the loop has
    // both.
    des->text = kept;
  }
  Load({0, 0, 0, 0});
  EXPECT_EQ(Res().SaveDate.Gift.size(), 4u);
}

TEST_F(GiftConTest, ADealGivesFourDifferentGiftsWithTheirRarityTagsAndStars) {
  Global().FatePoint = 42;
  // A dealt gift leaves the pool, so each draw is a position among the rest: 1 in 甲乙丙丁戊 is 乙, 1 in
  // 甲丙丁戊 is 丙, 1 in 甲丁戊 is 丁, and 0 in 甲戊 is 甲.
  Load({1, 1, 1, 0});  // 乙 of five, then 丙, 丁 and 甲 of what is left
  const std::vector<std::string> dealt = {"乙", "丙", "丁", "甲"};
  EXPECT_EQ(Res().SaveDate.Gift, dealt);
  EXPECT_EQ(CardNames(), dealt);
  struct Look {
    const char* des;
    bool star1, star2;
  };
  // Rarity 0 has no star, 1 lights the first and 2 lights both; the tag in front of the
  // description follows the same number.
  const Look looks[] = {{"[稀有]\n\n乙的效果", true, false},
                        {"[史诗]\n\n丙的效果", true, true},
                        {"[普通]\n\n丁的效果", false, false},
                        {"[普通]\n\n甲的效果", false, false}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(dealt[i]);
    const Node& card = *Gifts().List->Child(i);
    EXPECT_EQ(card.Find("Des")->text, looks[i].des);
    EXPECT_EQ(card.Find("Star1")->shown, looks[i].star1);
    EXPECT_EQ(card.Find("Star2")->shown, looks[i].star2);
  }
  EXPECT_EQ(Text("Fresh/Cost"), std::to_string(Gifts().FreshCost));
  EXPECT_EQ(Text("FatePoint/Count"), "命运点数[42]");
}

TEST_F(GiftConTest, TheShownStarsStandSideBySideAboutTheCardsMiddle) {
  Load({1, 1, 1, 0});  // 乙 (one star), 丙 (two), 丁 and 甲 (none)
  struct Place {
    size_t card;
    const char* star;
    float x;
  };
  // The first star's place depends on the rarity: alone it stands at 0, as one of two it moves to
  // -18 to make room for the other at 18.
  const Place places[] = {{0, "Star1", 0}, {1, "Star1", -18}, {1, "Star2", 18}};
  for (const Place& place : places) {
    SCOPED_TRACE(std::to_string(place.card) + place.star);
    const Node& mark = *Gifts().List->Child(place.card)->Find(place.star);
    EXPECT_TRUE(mark.shown);
    EXPECT_FLOAT_EQ(mark.rect.x, place.x);
  }
}

// The re-draw's price, "花费" and the number side by side, stands about the pill's middle, as the
// shipped font sets them.
TEST_F(GiftConTest, TheReDrawsPriceStandsAboutItsPillsMiddle) {
  ASSERT_EQ(TTF_Init(), 0);
  std::string error;
  const auto face = FindChineseFont(error);
  ASSERT_TRUE(face) << error;
  Load({0, 0, 0, 0});
  // The left and right edges of a text as its box's alignment sets it.
  const auto edges = [&](const Node& text) {
    // The index goes along with the path because one font file can hold several faces.
    TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), static_cast<int>(text.fontSize), face->index);
    int width = 0, height = 0;
    if (font) TTF_SizeUTF8(font, text.text.c_str(), &width, &height);
    if (font) TTF_CloseFont(font);
    const float w = static_cast<float>(width);
    // rect.x is the middle of the box. With x 10, w 40 and a text 24 wide, right alignment gives 6
    // to 30, and any other alignment is taken as left and gives -10 to 14.
    const float left = text.align == "right" ? text.rect.x + text.rect.w / 2 - w : text.rect.x - text.rect.w / 2;
    return std::pair{left, left + w};
  };
  const auto label = edges(At("Canvas/SpeGift/Fresh/CostLabel"));
  const auto price = edges(At("Canvas/SpeGift/Fresh/Cost"));
  TTF_Quit();
  EXPECT_GT(price.first, label.second);
  // The outer edges of label and price together must average to about 0, the middle of the pill
  // they are placed in; up to 6 units off is accepted.
  EXPECT_NEAR((label.first + price.second) / 2, 0.0f, 6.0f);
}

TEST_F(GiftConTest, EverySeededDealOfTheShippedGiftsIsFourDifferentOnes) {
  Res().AllGiftDate = game_.services.content.Gifts;
  // Four different gifts cannot be dealt from fewer than four, so a smaller pool stops the test
  // here.
  ASSERT_GE(Res().AllGiftDate.size(), 4u);
  for (int deal = 0; deal < 200; ++deal) {
    Gifts().FreshGift();
    const auto& gifts = Res().SaveDate.Gift;
    ASSERT_EQ(gifts.size(), 4u);
    // A set drops repeats, so a size of four means no gift was dealt twice. The count of cards
    // below also shows that each deal replaces the previous cards.
    EXPECT_EQ(std::set<std::string>(gifts.begin(), gifts.end()).size(), 4u) << deal;
    EXPECT_EQ(Gifts().List->ChildCount(), 4u);
  }
}

TEST_F(GiftConTest, ARedealIsPaidAndCostsFiveMoreEachTime) {
  Load({0, 0, 0, 0});
  const int first = Gifts().FreshCost;
  // With a first price of 5 this is 14 points: the redeal leaves 9, and the next one costs 10.
  Global().FatePoint = first + first + 5 - 1;  // enough for one redeal, one short of the second
  // The redeal draws from all five again: 4 is 戊, then 3, 2 and 1 in the shrinking rest are 丁, 丙
  // and 乙.
  game_.services.random.Script({4, 3, 2, 1});
  Click("Canvas/SpeGift/Fresh");
  EXPECT_EQ(Global().FatePoint, first + 4);
  EXPECT_EQ(Gifts().FreshCost, first + 5);
  EXPECT_EQ(Res().SaveDate.Gift, (std::vector<std::string>{"戊", "丁", "丙", "乙"}));
  EXPECT_EQ(Text("Fresh/Cost"), std::to_string(first + 5));
  EXPECT_EQ(Text("FatePoint/Count"), "命运点数[" + std::to_string(first + 4) + "]");

  // Called by name, not through the button, so it is the operation's own check of the price that
  // must refuse.
  Call("GiftCon.CostFresh");  // one point short: nothing changes
  EXPECT_EQ(Global().FatePoint, first + 4);
  EXPECT_EQ(Gifts().FreshCost, first + 5);
  EXPECT_EQ(Res().SaveDate.Gift, (std::vector<std::string>{"戊", "丁", "丙", "乙"}));
}

TEST_F(GiftConTest, StartValuesCostTheirPriceAndRiseOnlyWhenItIsPaid) {
  struct Case {
    const char* entry;
    // A pointer to member lets one loop set and read whichever start value the case is about.
    int GlobalDate::*value;
    int before, points;
    int after, left;
    const char* cost;  // the price shown afterwards
  };
  // Each price grows with the value already held: five times it for Str and Agi, ten times for
  // Int, the value itself for Blood, twice it for Rob. At 0 the first step is therefore free, even
  // with no points. Blood rises by 5 and Rob by 3, the others by 1.
  const Case cases[] = {
      {"Str", &GlobalDate::StartStr, 2, 9, 2, 9, "10"},      {"Str", &GlobalDate::StartStr, 2, 10, 3, 0, "15"},
      {"Agi", &GlobalDate::StartAgi, 0, 0, 1, 0, "5"},       {"Int", &GlobalDate::StartInt, 3, 29, 3, 29, "30"},
      {"Int", &GlobalDate::StartInt, 3, 31, 4, 1, "40"},     {"Blood", &GlobalDate::StartBlood, 0, 0, 5, 0, "5"},
      {"Blood", &GlobalDate::StartBlood, 5, 5, 10, 0, "10"}, {"Rob", &GlobalDate::StartRob, 3, 5, 3, 5, "6"},
      {"Rob", &GlobalDate::StartRob, 3, 6, 6, 0, "12"},
  };
  Load({0, 0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.before) + " with " + std::to_string(c.points));
    // Starts each case from a blank record, so values and points from the case before cannot add
    // to the result.
    Global() = GlobalDate{};
    Global().*c.value = c.before;
    Global().FatePoint = c.points;
    Click(std::string("Canvas/SpeGift/State/") + c.entry + "/Add");
    EXPECT_EQ(Global().*c.value, c.after);
    EXPECT_EQ(Global().FatePoint, c.left);
    EXPECT_EQ(Text(std::string("State/") + c.entry + "/Count"), std::to_string(c.after));
    EXPECT_EQ(Text(std::string("State/") + c.entry + "/Cost"), c.cost);
    EXPECT_EQ(Text("FatePoint/Count"), "命运点数[" + std::to_string(c.left) + "]");
  }
}

// Ten props, as the shipped game has, fill three lines of the list: none lies under a button of the
// panel or outside its box.
TEST_F(GiftConTest, EveryLineOfTheShippedPropsStaysClearOfTheButtons) {
  Global().AllPropDate.clear();
  for (int i = 0; i < 10; ++i) Global().AllPropDate.push_back(Prop("道具" + std::to_string(i), 0));
  Load({0, 0, 0, 0});
  Click("Canvas/SpeGift/OpenProp");
  const Box box = PlaceNode(*Gifts().PropPanel->Find("Box"));
  // Works on middles and full sizes, hence the doubled distance. Boxes 100 and 60 wide touch at 80
  // apart (160 is not less than 160) and overlap at 79. Both directions must overlap.
  const auto overlap = [](const Box& a, const Box& b) {
    return std::abs(a.x - b.x) * 2 < a.w + b.w && std::abs(a.y - b.y) * 2 < a.h + b.h;
  };
  const Node& list = At("@GiftCon.PropList");
  ASSERT_EQ(list.ChildCount(), 10u);
  for (const auto& entry : list.Children()) {
    const Box cell = PlaceNode(*entry);
    for (const char* button : {"Close", "LevUp"})
      EXPECT_FALSE(overlap(cell, PlaceNode(*Gifts().PropPanel->Find(button)))) << button;
    EXPECT_GE(cell.y - cell.h / 2, box.y - box.h / 2) << "below the panel's box";
  }
}

TEST_F(GiftConTest, ThePropPanelListsEveryPropWithNothingSelected) {
  Global().AllPropDate = {Prop("怀表", 3), Prop("油灯", 0)};
  Load({0, 0, 0, 0});
  Click("Canvas/SpeGift/OpenProp");
  EXPECT_TRUE(Gifts().PropPanel->shown);
  Node& list = At("@GiftCon.PropList");
  ASSERT_EQ(list.ChildCount(), 2u);
  EXPECT_EQ(list.Child(0)->FindPath("Name/Text")->text, "怀表");
  EXPECT_EQ(list.Child(0)->FindPath("Lev/Text")->text, "3");
  EXPECT_EQ(list.Child(1)->FindPath("Lev/Text")->text, "0");
  EXPECT_FALSE(Gifts().Chosed);
  EXPECT_EQ(Gifts().PropDes->text, "");
  EXPECT_EQ(Gifts().ChosePropCost->text, "—");

  // Reopening after a selection starts over, with fresh entries.
  Click("@GiftCon.PropList/#0");
  ASSERT_TRUE(Gifts().Chosed);
  EXPECT_TRUE(list.Child(0)->Find("Chosed")->shown);
  // Opened again without closing first: the count must stay at two, so entries are replaced and
  // not added. The list node itself remains, which is why its reference is still good while its
  // children are fetched anew.
  Gifts().OpenProp();
  EXPECT_EQ(list.ChildCount(), 2u);
  EXPECT_FALSE(Gifts().Chosed);
  EXPECT_EQ(Gifts().ChosePropCost->text, "—");
  EXPECT_FALSE(list.Child(0)->Find("Chosed")->shown);
}

TEST_F(GiftConTest, LevelUpWithNothingSelectedDoesNothing) {
  Global().AllPropDate = {Prop("怀表", 3)};
  // Level 3 would cost 5 * 3 + 1 = 16, so points are not what stops the level-up; only the missing
  // selection is.
  Global().FatePoint = 100;
  Load({0, 0, 0, 0});
  Gifts().OpenProp();
  EXPECT_FALSE(At("Canvas/SpeGift/PropPanel/LevUp").interactable);
  Call("GiftCon.PropLevUp");
  EXPECT_EQ(Global().AllPropDate[0].Lev, 3);
  EXPECT_EQ(Global().FatePoint, 100);
  EXPECT_EQ(Gifts().ChosePropCost->text, "—");
}

TEST_F(GiftConTest, ALevelCostsFiveTimesTheLevelPlusOneUpToTen) {
  struct Case {
    int Lev, points;
    int after, left;
    const char* costAfter;
  };
  // The price is five times the level plus one: 46 at level 9, where 45 points fail and 46 pay. At
  // level 10 a price of 51 is still shown, but even 1000 points buy nothing.
  const Case cases[] = {
      {0, 0, 0, 0, "1"},  {0, 1, 1, 0, "6"},   {1, 6, 2, 0, "11"},
      {9, 45, 9, 45, "46"}, {9, 46, 10, 0, "51"}, {10, 1000, 10, 1000, "51"},
  };
  Load({0, 0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Lev) + " with " + std::to_string(c.points));
    // The first prop stays at level 2 throughout, which shows that only the selected one is
    // raised.
    Global().AllPropDate = {Prop("怀表", 2), Prop("油灯", c.Lev)};
    Global().FatePoint = c.points;
    // Reopening builds the entries from the props just set and drops the last case's selection, so
    // the click below is what selects.
    Gifts().OpenProp();
    Click("@GiftCon.PropList/#1");
    EXPECT_EQ(Gifts().ChosePropCost->text, std::to_string(5 * c.Lev + 1));
    Call("GiftCon.PropLevUp");
    EXPECT_EQ(Global().AllPropDate[1].Lev, c.after);
    EXPECT_EQ(Global().AllPropDate[0].Lev, 2);
    EXPECT_EQ(Global().FatePoint, c.left);
    EXPECT_EQ(At("@GiftCon.PropList/#1/Lev/Text").text, std::to_string(c.after));
    EXPECT_EQ(Gifts().PropDes->text, PropDes(Global().AllPropDate[1]));
    EXPECT_EQ(Gifts().ChosePropCost->text, c.costAfter);
    EXPECT_EQ(Text("FatePoint/Count"), "命运点数[" + std::to_string(c.left) + "]");
    // The first four cases end short of the next price and the last two at level 10, so the button
    // is greyed after each of them; the Max mark tells the two reasons apart.
    EXPECT_EQ(At("Canvas/SpeGift/PropPanel/LevUp").interactable, c.after < 10 && c.left >= 5 * c.after + 1);
    EXPECT_EQ(At("Canvas/SpeGift/PropPanel/LevUp/Max").shown, c.after == 10);
  }
}

TEST_F(GiftConTest, ALockedPropSaysSoAndItsUnlockCostsOnePoint) {
  Global().AllPropDate = {Prop("油灯", 0)};
  Load({0, 0, 0, 0});
  Gifts().OpenProp();
  Click("@GiftCon.PropList/#0");
  // rfind from position 0 can match only at the very start, so this checks the opening lines and
  // leaves the rest of the text open.
  EXPECT_EQ(Gifts().PropDes->text.rfind("油灯\n[未解锁]\n", 0), 0u) << Gifts().PropDes->text;
  EXPECT_EQ(Gifts().ChosePropCost->text, "1");
}

TEST_F(GiftConTest, TheDescriptionScalesEachAmountByAFifthPerLevelInSinglePrecision) {
  struct Case {
    const char* command;
    int Lev;
    const char* line;
  };
  // The amount is the number at the end of the command times 1 + level / 5, with the fraction cut:
  // 7 at level 2 is 9.8 and shows 9. On paper 45 at level 8 is 45 * 2.6 = 117, but in single
  // precision it falls just below and shows 116. Reading stops at the first character that is no
  // digit, so "1x" counts as 1, and no digits count as 0.
  const Case cases[] = {
      {"增加力量05", 0, "增加力量5点"},  {"增加力量05", 1, "增加力量6点"},   {"增加力量05", 5, "增加力量10点"},
      {"减少生命45", 8, "减少生命116点"}, {"增加护甲10", 10, "增加护甲30点"}, {"增加护甲7", 2, "增加护甲9点"},
      {"增加护甲1x", 3, "增加护甲1点"},  {"增加护甲", 3, "增加护甲0点"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " at level " + std::to_string(c.Lev));
    const std::string level = c.Lev == 0 ? "\n[未解锁]" : "\n[等级]" + std::to_string(c.Lev);
    EXPECT_EQ(PropDes(Prop("怀表", c.Lev, {c.command})), "怀表" + level + "\n\n" + c.line + "\n\n怀表的来历");
  }
  EXPECT_EQ(PropLevAmount(45, 8), 116);
}

TEST_F(GiftConTest, TheDescriptionListsEveryPartInItsOrder) {
  // Level 2 multiplies by 1.4, so 10, 05 and the boss value 20 become 14, 7 and 28.
  PropDate prop = Prop("药瓶", 2, {"增加生命10", "增加护甲05"});
  prop.BossValue = "减少生命20";
  prop.SpeEffect = "驱散负面效果";
  prop.CardHand = "顿悟";
  prop.Summon = "血蛆";
  // Set on purpose although the expected text has no trace of it: this part must stay out of the
  // description.
  prop.RoundEffect = "不显示";
  EXPECT_EQ(PropDes(prop),
            "药瓶\n[等级]2\n\n增加生命14点\n增加护甲7点\n[对主要敌人]\n减少生命28点\n驱散负面效果\n将顿悟置入手卡\n[召唤]血蛆"
            "\n\n药瓶的来历");
  EXPECT_EQ(PropDes(Prop("油灯", 0)), "油灯\n[未解锁]\n\n油灯的来历");
}

TEST_F(GiftConTest, TheNightmareCostsThreeHundredPointsOnce) {
  Global().canPlay = "恶意";
  Global().FatePoint = 299;
  Load({0, 0, 0, 0});
  Click("Canvas/SpeGift/BuyDream");
  EXPECT_EQ(Global().FatePoint, 299);
  EXPECT_EQ(Global().canPlay, "恶意");
  EXPECT_EQ(Text("BuyDream/Cost"), "花费 300");

  Global().FatePoint = 300;
  Click("Canvas/SpeGift/BuyDream");
  EXPECT_EQ(Global().FatePoint, 0);
  // The mode is added to the end of the string, so what was unlocked before is kept.
  EXPECT_EQ(Global().canPlay, "恶意梦魇");
  EXPECT_EQ(Text("FatePoint/Count"), "命运点数[0]");
  EXPECT_FALSE(At("Canvas/SpeGift/BuyDream").interactable);
  EXPECT_EQ(Text("BuyDream/Cost"), "已解锁");

  Global().FatePoint = 300;
  // Called by name because the button is greyed by now. With the full price at hand it must
  // neither take the points nor add the mode a second time.
  Call("GiftCon.BuyDream");
  EXPECT_EQ(Global().FatePoint, 300);
  EXPECT_EQ(Global().canPlay, "恶意梦魇");
}

TEST_F(GiftConTest, TheStoryButtonOpensTheModeMenuAndBackShowsTheSelectionAgain) {
  Load({0, 0, 0, 0});
  Click("Canvas/SpeGift/Story");
  EXPECT_TRUE(At("Canvas/StoryChose").shown);
  Title().Canvas.Find("StoryChose")->shown = false;
  Click("Canvas/SpeGift/Close");
  EXPECT_FALSE(At("Canvas/SpeGift").shown);
}

// The game screen's prop assignment panel shows the same description, without a price.
class PropAssignTest : public testing_support::GameFixture {};

TEST_F(PropAssignTest, ChoosingAnEntryPicksThePropAndDescribesIt) {
  GameScreen& screen = OpenGame();
  // The props go in before the panel is entered, since its entries are made from this record. An
  // entry can then be found by the prop's name or by its position, as "#0".
  screen.Res.GlobalDate.AllPropDate = {Prop("怀表", 8, {"减少生命45"}), Prop("旧伞", 1)};
  Call("Control.EnterProp");
  std::string error;
  Node* entry = screen.Resolve("Canvas/PropCon/PropList/旧伞", error);
  ASSERT_NE(entry, nullptr) << error;
  ASSERT_TRUE(screen.Click(*entry, error)) << error;
  EXPECT_EQ(Con().ChosedProp, "旧伞");
  Node* message = screen.Resolve("Canvas/PropCon/PropMessage/Text", error);
  ASSERT_NE(message, nullptr) << error;
  EXPECT_EQ(message->text, PropDes(screen.Res.GlobalDate.AllPropDate[1]));

  ASSERT_TRUE(screen.Click(*screen.Resolve("Canvas/PropCon/PropList/#0", error), error)) << error;
  EXPECT_EQ(Con().ChosedProp, "怀表");
  // Written out in full instead of taken from PropDes, so the shared text is also checked against
  // a fixed result, with the same cut to 116.
  EXPECT_EQ(message->text, "怀表\n[等级]8\n\n减少生命116点\n\n怀表的来历");
}

}  // namespace
}  // namespace dw
