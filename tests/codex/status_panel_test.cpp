// The status panel: the run's values, the relics owned as the content describes them, and the
// run's gifts as the gift deal shows them.
#include <string>
#include <vector>

#include "tests/codex/codex_fixture.hpp"

namespace dw::testing_support {
namespace {

// Opens the status panel over a run set up by hand and reads back the texts and visibility of its
// nodes. Each test first writes into Run(), then calls CharDateCheck.CharCheck, which fills the
// panel from the run as it stands at that moment. A later change to the run therefore shows only
// after another call. The accessors look their nodes up anew each time.
class StatusPanelTest : public CodexFixture {
 protected:
  Node& Relics() { return At("@CharDateCheck.RelicList"); }
  Node& Gifts() { return At("@CharDateCheck.GiftList"); }
  Node& Panel() { return At("Canvas/CharDateCheck"); }
};

TEST_F(StatusPanelTest, ShowsTheValuesWithTheirTags) {
  PlayerDate& player = Run().playerDate;
  player.Blood = 61;
  player.MaxBlood = 80;
  player.Gold = 105;
  player.Str = 3;
  player.Agi = 0;
  player.Int = -2;
  Call("CharDateCheck.CharCheck");
  EXPECT_TRUE(Panel().shown);
  // Zero and negative values are shown too, and life is the one field that joins two numbers.
  const std::pair<const char*, const char*> shown[] = {{"Blood", "[生命]61/80"}, {"Gold", "[金币]105"},
                                                      {"Str", "[力量]3"},      {"Agi", "[敏捷]0"},
                                                      {"Int", "[智力]-2"}};
  for (const auto& [field, text] : shown) EXPECT_EQ(At(std::string("@CharDateCheck.") + field).text, text) << field;
}

TEST_F(StatusPanelTest, RelicsShowTheContentRecordsInTheOrderOwned) {
  // The run holds its own copy of the relic with an outdated text; the panel has to find the
  // content's record by name instead.
  RelicDate stale = Relic("日冕");
  stale.Des = "存档里的旧说明";
  Run().RelicHave = {stale, Relic("铜铃")};
  Call("CharDateCheck.CharCheck");
  EXPECT_EQ(Texts(Relics(), "Name"), (std::vector<std::string>{"日冕", "铜铃"}));
  EXPECT_FALSE(At("Canvas/CharDateCheck/Relics/None").shown);

  // Held, a relic tells what it does, as the content says it.
  Node& first = *Relics().Child(0);
  // The description is visible only between Press and Release, so both states are checked.
  Press(first);
  EXPECT_TRUE(At("@CharDateCheck.DesPanel").shown);
  EXPECT_EQ(At("@CharDateCheck.Des").text, "日冕\n\n\n日冕的效果");
  Release(first);
  EXPECT_FALSE(At("@CharDateCheck.DesPanel").shown);
}

TEST_F(StatusPanelTest, ARunWithoutRelicsShowsAnEmptyListAndSaysSo) {
  Call("CharDateCheck.CharCheck");
  EXPECT_EQ(Relics().ChildCount(), 0u);
  EXPECT_TRUE(At("Canvas/CharDateCheck/Relics/None").shown);
}

TEST_F(StatusPanelTest, GiftsShowInTheOrderDealtWithRarityTagsAndStars) {
  Run().Gift = {"丙", "甲", "乙"};
  Call("CharDateCheck.CharCheck");
  EXPECT_EQ(Texts(Gifts(), "Name"), (std::vector<std::string>{"丙", "甲", "乙"}));
  struct Look {
    const char* des;
    bool star1, star2;
  };
  // The fixture gives 甲 rarity 0, 乙 1 and 丙 2. Dealt as 丙, 甲, 乙 they read epic, common, rare: the
  // first star appears from rarity 1, the second at 2.
  const Look looks[] = {{"[史诗]\n\n丙的效果", true, true}, {"[普通]\n\n甲的效果", false, false},
                        {"[稀有]\n\n乙的效果", true, false}};
  for (size_t i = 0; i < std::size(looks); ++i) {
    SCOPED_TRACE(i);
    const Node& card = *Gifts().Child(i);
    EXPECT_EQ(card.Find("Des")->text, looks[i].des);
    EXPECT_EQ(card.Find("Star1")->shown, looks[i].star1);
    EXPECT_EQ(card.Find("Star2")->shown, looks[i].star2);
  }
  EXPECT_FALSE(At("Canvas/CharDateCheck/Gifts/None").shown);
}

TEST_F(StatusPanelTest, ReopeningShowsTheRunAsItIsNowWithoutRepeats) {
  Run().RelicHave = {Relic("铜铃")};
  Run().Gift = {"甲", "乙"};
  Call("CharDateCheck.CharCheck");
  // The second call comes without hiding the panel, so entries left from the first would double
  // the counts.
  Call("CharDateCheck.CharCheck");
  EXPECT_EQ(Relics().ChildCount(), 1u);
  EXPECT_EQ(Gifts().ChildCount(), 2u);

  Run().RelicHave.push_back(Relic("怀表"));
  Run().playerDate.Gold = 7;
  Call("UI.Hide Canvas/CharDateCheck");
  Call("CharDateCheck.CharCheck");
  EXPECT_EQ(Texts(Relics(), "Name"), (std::vector<std::string>{"铜铃", "怀表"}));
  EXPECT_EQ(At("@CharDateCheck.Gold").text, "[金币]7");
}

TEST_F(StatusPanelTest, NamesMissingFromTheContentStillShow) {
  // Neither name is in the content: the relic can fall back on its record in the run, while the
  // gift is nothing but a name.
  RelicDate lost = Relic("失落之物");
  Run().RelicHave = {lost};
  Run().Gift = {"无名天赋"};
  Call("CharDateCheck.CharCheck");
  EXPECT_EQ(Texts(Relics(), "Name"), std::vector<std::string>{"失落之物"});
  EXPECT_EQ(Texts(Gifts(), "Name"), std::vector<std::string>{"无名天赋"});
}

TEST_F(StatusPanelTest, ManyRelicsScrollInsideTheirBox) {
  for (int i = 0; i < 30; ++i) Run().RelicHave.push_back(Relic("铜铃"));
  Call("CharDateCheck.CharCheck");
  EXPECT_TRUE(At("Canvas/CharDateCheck/Relics/Bar").shown);
  // Cutting thirty relics down to one and opening again must also take the bar away, not just
  // bring it up.
  Run().RelicHave.resize(1);
  Call("CharDateCheck.CharCheck");
  EXPECT_FALSE(At("Canvas/CharDateCheck/Relics/Bar").shown);
}

}  // namespace
}  // namespace dw::testing_support
