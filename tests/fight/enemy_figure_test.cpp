// What an enemy figure shows: its life as current/maximum in a bar that drains as the player's
// does, and intent badges that say what its intent text says.
#include <gtest/gtest.h>

#include <string>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

class EnemyFigureTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    content_ = Res().EnemyDate.AllEnemyDate;  // the game's own enemies, before the fixture's
    FightFixture::SetUp();
    AddCard(CardRecord("甲", "狂想"));
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
    AddEnemy(EnemyRecord("石像", 40));
    Call("Control.EnterFight 1/石像/1");
  }
  Node& Figure() { return *Fight().Enemys[1]->Find("EnemyPre"); }
  Node& Badge(const char* name) { return *Figure().FindPath(std::string("Act/") + name); }
  std::vector<XEnemyDate> content_;
};

TEST_F(EnemyFigureTest, TheLifeBarShowsCurrentOverMaximumAndDrainsAsThePlayersDoes) {
  struct Case {
    int blood;
    const char* text;
    float lost;
  };
  const Case cases[] = {{40, "40/40", 0}, {30, "30/40", 10}, {1, "1/40", 39}, {-6, "0/40", 40}};
  FightCon& f = Fight();
  const Node& player = *f.LifeBar;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    f.Enemy[1].Blood = test.blood;
    f.CharFresh();
    const Node& bar = *Figure().Find("BloodBar");
    EXPECT_EQ(Figure().Find("Blood")->text, test.text);
    EXPECT_FLOAT_EQ(bar.maxValue, 40);
    EXPECT_FLOAT_EQ(bar.value, test.lost);
    EXPECT_EQ(bar.type, player.type);
    EXPECT_NE(bar.type, "slider");  // a gauge, with no knob to take hold of
    EXPECT_EQ(bar.color, player.color);
    EXPECT_EQ(bar.tint, player.tint);
  }
  // The player's bar at the same share lost stands at the same place.
  f.MaxBlood = 80;
  f.Blood = 60;
  f.Enemy[1].Blood = 30;
  f.Fresh();
  f.CharFresh();
  EXPECT_FLOAT_EQ(player.value / player.maxValue, Figure().Find("BloodBar")->value / Figure().Find("BloodBar")->maxValue);
}

TEST_F(EnemyFigureTest, TheIntentBadgesSayWhatTheIntentTextSays) {
  ASSERT_FALSE(content_.empty());
  FightCon& f = Fight();
  size_t intents = 0;
  for (const XEnemyDate& record : content_) {
    for (const EnemyAtkDate& atk : record.Atks) {
      SCOPED_TRACE(record.Name + " " + atk.AtkName);
      ++intents;
      f.Enemy[1] = record;
      f.Enemy[1].NowAtk = atk;
      f.CharFresh();
      const std::string& text = Figure().Find("Act")->text;
      const std::string armour = "[" + std::to_string(f.Enemy[1].NowAtk.ArmAdd) + "]";
      EXPECT_EQ(Badge("Atk").shown, text.find('*') != std::string::npos) << text;
      EXPECT_EQ(Badge("Arm").shown, atk.ArmAdd > 0 && text.ends_with(armour)) << text;
      f.Enemy[1].Dizz = true;
      f.CharFresh();
      EXPECT_EQ(Figure().Find("Act")->text, "眩晕");
      for (const char* badge : {"Atk", "Arm", "Spe", "StrUp", "AgiUp"}) EXPECT_FALSE(Badge(badge).shown) << badge;
    }
  }
  EXPECT_GT(intents, 0u);
}

}  // namespace
}  // namespace dw
