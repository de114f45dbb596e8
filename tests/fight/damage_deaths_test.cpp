// Enemy deaths: what a death clears, the deaths by name, the death effects, and the victory one
// second after the main enemy's death.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/fight/damage_fixture.hpp"

namespace dw {
namespace {

// Puts enemies into slots, brings their life to zero and calls Dead, then checks what the death
// left in the slots, the piles, the speech bubble and the saved data. Slot 1 is the main enemy,
// with slots 0 and 2 to its left and right. A victory comes later through Frame, so tests that
// expect none let two seconds pass first. Enemies that a death brings in must be registered with
// AddEnemy before the kill.
class DamageDeathsTest : public testing_support::DamageFixture {
 protected:
  // Sets the life directly, so armour and weak points play no part. Dead does nothing for an enemy
  // with life left, which is why the zero has to come first.
  void Kill(int slot) {
    Fight().Enemy[static_cast<size_t>(slot)].Blood = 0;
    Fight().Dead(slot);
  }
  std::string Said() { return Fight().Speak->Find("Speak")->text; }
  // Won battles as counted in the save; the tests rely on it starting at 0.
  int Won() { return Res().SaveDate.FightCount; }
};

TEST_F(DamageDeathsTest, ALivingEnemyDoesNotDie) {
  Fight().Enemy[1].Blood = 1;
  Fight().Dead(1);
  Fight().Dead(0);  // nor does an empty slot
  Fight().Dead(3);
  EXPECT_EQ(Fight().Enemy[1].Name, "靶子");
  Frame(2);
  EXPECT_EQ(Won(), 0);
}

TEST_F(DamageDeathsTest, ADeathEmptiesTheSlotClearsTheStatesButKeepsTheCountdowns) {
  XEnemyDate enemy = EnemyRecord("侍从", 10);
  enemy.isArmStay = enemy.Dizz = enemy.isBoss = true;
  enemy.Pois = enemy.Confuse = enemy.AntiConfuse = enemy.Tear = enemy.Curse = enemy.Burn = enemy.Weak = enemy.AntiAtk = 3;
  enemy.CureseRemain = 2;
  enemy.BurnRemain = 1;
  enemy.Pows.emplace_back().Name = "力";
  Put(0, enemy);
  Fight().Enemys[0]->Add("Figure");
  Kill(0);
  // The whole record is compared, so a state that survived the death fails the test even if it is
  // not named here. The same life of 10 is passed so that whatever the helper derives from it
  // agrees.
  XEnemyDate cleared = EnemyRecord("", 10);
  cleared.Blood = 0;
  cleared.CureseRemain = 2;
  cleared.BurnRemain = 1;
  EXPECT_EQ(Fight().Enemy[0], cleared);
  EXPECT_EQ(Fight().Enemys[0]->ChildCount(), 0u);
  const std::vector<std::string> triggers = Fight().Enemys[0]->Triggers();
  EXPECT_NE(std::find(triggers.begin(), triggers.end(), "wasDead"), triggers.end());
}

TEST_F(DamageDeathsTest, TheMainEnemysDeathWinsOneSecondLater) {
  Res().SaveDate.playerDate.Rob = 15;
  const int gold = Res().SaveDate.playerDate.Gold;
  Kill(1);
  EXPECT_EQ(Fight().Enemy[1].Name, "");
  Frame(0.9);
  EXPECT_EQ(Won(), 0);
  EXPECT_TRUE(Fight().Panel->shown);
  // Brings the total to 1.1 seconds, just past the delay.
  Frame(0.2);
  EXPECT_EQ(Won(), 1);
  // The victory pays out Rob on top of the gold held before.
  EXPECT_EQ(Res().SaveDate.playerDate.Gold, gold + 15);
}

TEST_F(DamageDeathsTest, ASideEnemysDeathDoesNotEndTheBattle) {
  Put(2, EnemyRecord("侍从", 10));
  Kill(2);
  EXPECT_EQ(Fight().Enemy[2].Name, "");
  Frame(2);
  EXPECT_EQ(Won(), 0);
}

TEST_F(DamageDeathsTest, AMainEnemyWithADeathSummonIsReplacedAndTheBattleGoesOn) {
  AddEnemy(EnemyRecord("后继", 40));
  // The successor takes the same slot within the death, so no victory may follow.
  Fight().Enemy[1].DeadEffect.Summon = "后继";
  Kill(1);
  EXPECT_EQ(Fight().Enemy[1].Name, "后继");
  EXPECT_EQ(Fight().Enemy[1].Blood, 40);
  Frame(2);
  EXPECT_EQ(Won(), 0);
}

TEST_F(DamageDeathsTest, AnnouncedDeathEffectsRunTheirCommands) {
  XEnemyDate enemy = EnemyRecord("侍从", 10);
  enemy.DeadEffect.isDeadSay = true;
  enemy.DeadEffect.Name = "亡语";
  enemy.DeadEffect.PValueCon = "增加护甲5";
  enemy.DeadEffect.EnemyValue = "增加力量2";
  Put(0, enemy);
  Kill(0);
  EXPECT_EQ(Fight().Arm, 5);
  // The enemy died in slot 0, but its EnemyValue command reaches the main enemy.
  EXPECT_EQ(Fight().Enemy[1].Str, 2);

  // Armour and strength still hold the 5 and 2 of the first death, so a second run would show as
  // 10 and 4.
  enemy.DeadEffect.isDeadSay = false;  // an unannounced effect does nothing
  Put(0, enemy);
  Kill(0);
  EXPECT_EQ(Fight().Arm, 5);
  EXPECT_EQ(Fight().Enemy[1].Str, 2);
}

TEST_F(DamageDeathsTest, ASproutDeathPlacesARandomSprout) {
  for (const char* name : {"瘟疫胎芽", "色孽胎芽", "恐虐胎芽", "毁灭胎芽", "纷争胎芽", "奸奇胎芽"}) AddEnemy(EnemyRecord(name, 5));
  XEnemyDate enemy = EnemyRecord("胎膜", 10);
  enemy.DeadEffect.Name = "召唤胎芽";
  Put(2, enemy);
  // Fixes the choice: a draw of 2 gives 恐虐胎芽. Every sprout is registered, though just one is
  // placed.
  game_.services.random.Script({2});
  Kill(2);
  EXPECT_EQ(Fight().Enemy[2].Name, "恐虐胎芽");
  EXPECT_EQ(Fight().Enemys[2]->ChildCount(), 1u);  // the sprout's figure stays
}

struct SpeakingDeathCase {
  const char* name;
  const char* line;
};

TEST_F(DamageDeathsTest, SomeEnemiesSpeakWhenTheyDie) {
  const SpeakingDeathCase cases[] = {
      {"狐火", "啊啦啊啦...猜错了呢~"},
      {"天使左翼", "(天使发出了类似于婴儿的哭声)"},
      {"天使右翼", "(天使发出了类似于婴儿的哭声)"},
      {"笼中的太阳", "(太阳垂落...而后又重新升起)"},
  };
  for (const SpeakingDeathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the bubble's trigger from the previous case, so exactly one must come from this
    // death.
    Fight().Speak->TakeTriggers();
    Put(0, EnemyRecord(c.name, 10));
    Kill(0);
    EXPECT_EQ(Said(), c.line);
    EXPECT_EQ(Fight().Speak->Triggers(), std::vector<std::string>{"isSpeak"});
  }
}

TEST_F(DamageDeathsTest, TheCagedSunLeavesFiveDehydrationsInTheDrawPiles) {
  Put(0, EnemyRecord("笼中的太阳", 10));
  // The piles are summed because the split between left and right is not part of the check.
  // Comparing the total as well shows that nothing else was added.
  const size_t before = Fight().DrawCardLeft.size() + Fight().DrawCardRight.size();
  Kill(0);
  const auto count = std::count(Fight().DrawCardLeft.begin(), Fight().DrawCardLeft.end(), "脱水") +
                     std::count(Fight().DrawCardRight.begin(), Fight().DrawCardRight.end(), "脱水");
  EXPECT_EQ(count, 5);
  EXPECT_EQ(Fight().DrawCardLeft.size() + Fight().DrawCardRight.size(), before + 5);
}

TEST_F(DamageDeathsTest, TheFoxHidesItsTrueFireOnASideChosenAtRandom) {
  // Just the plain name is registered; the true fire is told apart by the spaces around its name.
  AddEnemy(EnemyRecord("狐火", 20));
  struct Case {
    double draw;
    size_t trueFire, falseFire;
  };
  // A draw of 4 puts the true fire on the left, a draw of 3 on the right. The second case
  // overwrites the fires the first one left.
  for (const Case c : {Case{4, 0, 2}, Case{3, 2, 0}}) {
    SCOPED_TRACE(c.draw);
    Put(1, EnemyRecord("狐妖", 10));
    game_.services.random.Script({c.draw});
    Kill(1);
    EXPECT_EQ(Said(), "狐魂寄火，无死不灭！");
    EXPECT_EQ(Fight().Enemy[c.trueFire].Name, " 狐火 ");
    EXPECT_EQ(Fight().Enemy[c.falseFire].Name, "狐火");
  }
}

TEST_F(DamageDeathsTest, GuessingTheTrueFoxFireBreaksTheMainEnemysArmour) {
  Fight().Enemy[1].Arm = 30;
  Put(2, EnemyRecord(" 狐火 ", 20));
  Kill(2);
  EXPECT_EQ(Fight().Enemy[1].Arm, 0);
  EXPECT_EQ(Said(), "不可能！你居然能猜对！");
}

TEST_F(DamageDeathsTest, TheFirstGodsRemnantResetsTheGodsLife) {
  Put(1, EnemyRecord("初神残识", 10));
  Kill(1);
  EXPECT_EQ(Res().GlobalDate.GodBlood, 100);
  EXPECT_EQ(Res().GlobalDate.TimelyGodBlood, 100);
}

TEST_F(DamageDeathsTest, AGuardHandsTheMiddleOverToASuccessorWithTheLifeOfTheEnemyBeside) {
  AddEnemy(EnemyRecord("术常侍", 60));
  AddEnemy(EnemyRecord("矛常侍", 60));
  struct Case {
    const char* guard;
    bool leftOccupied;
    const char* successor;
    size_t beside;
  };
  // The left neighbour goes first if there is one: its 30 life passes to 术常侍. With the left empty,
  // the right one's 25 passes to 矛常侍. The successor takes that life in place of its registered 60,
  // and the neighbour's slot is emptied.
  for (const Case c : {Case{"剑常侍", true, "术常侍", 0}, Case{"术常侍", false, "矛常侍", 2}}) {
    SCOPED_TRACE(c.guard);
    // Empties the slots, since the first case leaves its successor and the right neighbour
    // standing.
    Fight().Enemy = {};
    if (c.leftOccupied) Put(0, EnemyRecord("左护", 30));
    Put(1, EnemyRecord(c.guard, 10));
    Put(2, EnemyRecord("右护", 25));
    Kill(1);
    EXPECT_EQ(Fight().Enemy[1].Name, c.successor);
    EXPECT_EQ(Fight().Enemy[1].Blood, c.leftOccupied ? 30 : 25);
    EXPECT_EQ(Fight().Enemy[c.beside].Name, "");
  }
  EXPECT_EQ(Fight().Enemy[0].Name, "");  // the second case found no one on the left
  Frame(2);
  EXPECT_EQ(Won(), 0);
}

TEST_F(DamageDeathsTest, AGuardBesideAnotherGuardHandsOverOnceInsteadOfWithoutEnd) {
  AddEnemy(EnemyRecord("术常侍", 60));
  Put(0, EnemyRecord("剑常侍", 30));
  Put(1, EnemyRecord("剑常侍", 10));
  Put(2, EnemyRecord("术常侍", 25));
  // The left neighbour is a guard too and dies in the hand-over. Its own death must not start
  // another one, or the right neighbour would be used up as well.
  Kill(1);
  EXPECT_EQ(Fight().Enemy[0].Name, "");
  EXPECT_EQ(Fight().Enemy[1].Name, "术常侍");
  EXPECT_EQ(Fight().Enemy[1].Blood, 30);
  EXPECT_EQ(Fight().Enemy[2].Name, "术常侍");  // untouched: the left one took the hand-over
  EXPECT_EQ(Fight().Enemy[2].Blood, 25);
  Frame(2);
  EXPECT_EQ(Won(), 0);

  // The successor's own death hands over again, to the right.
  AddEnemy(EnemyRecord("矛常侍", 60));
  // The left is empty by now, so the right neighbour's 25 life is taken and 矛常侍 follows.
  Kill(1);
  EXPECT_EQ(Fight().Enemy[1].Name, "矛常侍");
  EXPECT_EQ(Fight().Enemy[1].Blood, 25);
  EXPECT_EQ(Fight().Enemy[2].Name, "");
}

TEST_F(DamageDeathsTest, AGuardDyingOnASideSlotHandsOverToTheEnemyOnTheOtherSide) {
  AddEnemy(EnemyRecord("术常侍", 60));
  AddEnemy(EnemyRecord("矛常侍", 60));
  Fight().RoundEffect.push_back("狂猎");  // each enemy death: +2 energy on both sides
  const int energy = Fight().EnergyLeft;
  XEnemyDate guard = EnemyRecord("剑常侍", 30);
  guard.DeadEffect.isDeadSay = true;
  guard.DeadEffect.PValueCon = "增加护甲4";
  Put(0, guard);
  Put(2, EnemyRecord("剑常侍", 25));
  // The dying guard is on the left, so the life comes from the right slot and the successor is
  // 矛常侍. It replaces the main enemy, which was still alive.
  Kill(0);
  EXPECT_EQ(Fight().Enemy[0].Name, "");
  EXPECT_EQ(Fight().Enemy[1].Name, "矛常侍");
  EXPECT_EQ(Fight().Enemy[1].Blood, 25);
  EXPECT_EQ(Fight().Enemy[2].Name, "");
  // At 2 energy a death, 4 means that both guards counted and the replaced main enemy did not.
  EXPECT_EQ(Fight().EnergyLeft, energy + 4);  // two deaths, each once
  EXPECT_EQ(Fight().Arm, 4);                  // the guard's death effect once

  Put(2, EnemyRecord("剑常侍", 25));  // alone beside the middle: no one to hand over to
  Kill(2);
  EXPECT_EQ(Fight().Enemy[1].Name, "矛常侍");
  EXPECT_EQ(Fight().Enemy[1].Blood, 25);
}

}  // namespace
}  // namespace dw
