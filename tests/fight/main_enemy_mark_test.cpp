// The main enemy's mark: the crown and the gold name plate stand on exactly the figure whose fall
// wins the battle, whatever the set-up, and move to an enemy that takes the main enemy's place.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

class MainEnemyMarkTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    AddCard(CardRecord("甲", "狂想"));
    AddCard(CardRecord("呆滞", "负面", 0));  // what an emptied draw pile deals
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
    for (const char* name : {"护工", "病患", "残片", "触须", "术常侍"}) AddEnemy(EnemyRecord(name, 20));
    // One whose placement fills both sides, and one that leaves a successor in its place.
    AddEnemy(EnemyRecord("外神之种", 30));
    XEnemyDate hatching = EnemyRecord("孵化的卵", 10);
    hatching.DeadEffect.Summon = "护工";
    AddEnemy(hatching);
  }
  // What each slot shows: 0 no figure, 1 a figure without the mark, 2 a marked one. Both parts of
  // the mark show together or not at all.
  std::array<int, 3> Marks() {
    std::array<int, 3> marks{};
    for (size_t slot = 0; slot < marks.size(); ++slot) {
      const Node* figure = Fight().Enemys[slot]->Find("EnemyPre");
      if (!figure) continue;
      const bool crown = figure->Find("Crown")->shown, plate = figure->Find("NamePlate")->shown;
      EXPECT_EQ(crown, plate) << "slot " << slot;
      marks[slot] = crown ? 2 : 1;
    }
    return marks;
  }
  void Kill(int slot) {
    Fight().Enemy[static_cast<size_t>(slot)].Blood = -1;
    Fight().Dead(slot);
  }
  // One second and a little after a fall, the battle is won or not.
  bool WonAfterAFall() {
    const int before = Res().SaveDate.FightCount;
    Frame(1.1);
    return Res().SaveDate.FightCount > before;
  }
};

TEST_F(MainEnemyMarkTest, OnlyTheEnemyWhoseFallWinsWearsTheMark) {
  struct Case {
    const char* battle;
    std::array<int, 3> marks;
  };
  const Case cases[] = {
      {"1/护工/1", {0, 2, 0}},
      {"病患/护工/残片", {1, 2, 1}},
      {"病患/护工/1", {1, 2, 0}},
      {"1/外神之种/1", {1, 2, 1}},  // its sides come with it
      {"病患/1/残片", {1, 0, 1}},   // no main enemy: nothing here wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    Call(std::string("Control.EnterFight ") + c.battle);
    Fight().CharFresh();
    EXPECT_EQ(Marks(), c.marks);
    // The sides fall without winning; the marked one's fall wins.
    for (const int side : {0, 2}) {
      if (c.marks[static_cast<size_t>(side)] == 0) continue;
      Kill(side);
      EXPECT_FALSE(WonAfterAFall()) << "slot " << side;
    }
    if (c.marks[1] == 2) {
      Kill(1);
      EXPECT_TRUE(WonAfterAFall());
    }
  }
}

TEST_F(MainEnemyMarkTest, TheMarkGoesToTheEnemyThatTakesTheMainPlace) {
  Call("Control.EnterFight 病患/孵化的卵/1");
  EXPECT_EQ(Marks(), (std::array<int, 3>{1, 2, 0}));
  Kill(1);
  EXPECT_EQ(Fight().Enemy[1].Name, "护工");
  EXPECT_EQ(Marks(), (std::array<int, 3>{1, 2, 0}));
  EXPECT_FALSE(WonAfterAFall());
  // One summoned beside it later comes without the mark.
  Kill(0);
  Fight().Summon(0, "触须");
  EXPECT_EQ(Marks(), (std::array<int, 3>{1, 2, 0}));
  Kill(1);
  EXPECT_TRUE(WonAfterAFall());
}

}  // namespace
}  // namespace dw
