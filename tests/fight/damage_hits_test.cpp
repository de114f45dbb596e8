// Hits on enemies and on the player: weak points, the cap beside "命运魔女", armour, the allies'
// share, empathy's bounce, shared pain; healing, armour and energy.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/fight/damage_fixture.hpp"

namespace dw {
namespace {

// Runs single calls such as TakeDam and PTakeDam on a started battle and reads the changed fields
// straight back. DamageFixture leaves the main enemy in slot 1 and the player at 100 of 100 life
// without armour, so a loss is written as the distance from 100. The two hit methods feed each
// other: empathy and shared pain turn a hit on one side into a loss on the other. State carries
// over from one hit to the next, so the looping tests put back life, enemy and layers before each
// case.
class DamageHitsTest : public testing_support::DamageFixture {};

// The first fields set up the slot that is hit; the last three are what must remain. lifeLost is
// counted from the 100 life given to that enemy.
struct EnemyHitCase {
  const char* what;
  bool fateWitchInMiddle;
  int weak, arm, dam;
  int lifeLost, weakLeft, armLeft;
};

// The order is weak point, cap, armour. A hit above 8 spends one weak layer and grows by half,
// truncated: 9 becomes 13. Beside the fate witch, 16 grows to 24 and is then cut to 20; with the
// cap first it would end at 24.
TEST_F(DamageHitsTest, AnEnemyHitGoesThroughWeakPointCapAndArmour) {
  const EnemyHitCase cases[] = {
      {"weak point, hit of 8", false, 2, 0, 8, 8, 2, 0},
      {"weak point, hit of 9", false, 2, 0, 9, 13, 1, 0},
      {"weak point, hit of 10", false, 2, 0, 10, 15, 1, 0},
      {"cap beside the fate witch", true, 0, 0, 30, 20, 0, 0},
      {"weak point, then the cap", true, 1, 0, 16, 20, 0, 0},
      {"hit equal to the armour", false, 0, 10, 10, 0, 0, 0},
      {"hit below the armour", false, 0, 10, 9, 0, 0, 1},
      {"hit through the armour", false, 0, 4, 10, 6, 0, 0},
  };
  for (const EnemyHitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The witch stands in slot 1 while the hit goes to slot 0, so the cap comes from a neighbour
    // and not from the enemy being hit.
    Put(1, EnemyRecord(c.fateWitchInMiddle ? "命运魔女" : "靶子", 500));
    XEnemyDate side = EnemyRecord("侍从", 100);
    side.Weak = c.weak;
    side.Arm = c.arm;
    // Put returns the slot itself and not the local copy, so the checks below read what TakeDam
    // wrote.
    XEnemyDate& target = Put(0, side);
    Fight().TakeDam(0, c.dam, nullptr);
    EXPECT_EQ(100 - target.Blood, c.lifeLost);
    EXPECT_EQ(target.Weak, c.weakLeft);
    EXPECT_EQ(target.Arm, c.armLeft);
  }
}

// Slot 2 holds an empty record and 7 lies beyond the slots used here. Neither call may spend the
// empathy layer or bounce damage to the player.
TEST_F(DamageHitsTest, AHitOnAnEmptySlotDoesNothing) {
  Fight().PEmpathy = 1;
  Fight().TakeDam(2, 10, nullptr);
  Fight().TakeDam(7, 10, nullptr);
  EXPECT_EQ(Fight().Enemy[2], XEnemyDate{});
  EXPECT_EQ(Fight().PEmpathy, 1);
  EXPECT_EQ(Fight().Blood, 100);
}

struct SharedPainCase {
  const char* what;
  std::vector<std::string> powers;  // their special powers, in order
  int playerLoss;
};

// The half share counts only as the first power, while the fifth is found at a later position too.
// Both come from the full hit of 10 and add up, 5 + 2 = 7, and the enemy still loses all 10.
TEST_F(DamageHitsTest, SharedPainPassesAPartOfTheEnemysHitToThePlayer) {
  const SharedPainCase cases[] = {
      {"half, as the first power", {"分担50%伤害给玩家"}, 5},
      {"half, as a later power", {"", "分担50%伤害给玩家"}, 0},
      {"a fifth, as any power", {"", "分担20%伤害给玩家"}, 2},
      {"both", {"分担50%伤害给玩家", "分担20%伤害给玩家"}, 7},
  };
  for (const SharedPainCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the losses of the earlier cases would add up in playerLoss.
    Fight().Blood = 100;
    XEnemyDate enemy = EnemyRecord("连心", 100);
    for (const std::string& power : c.powers) enemy.Pows.emplace_back().SpePow = power;
    Put(1, enemy);
    Fight().TakeDam(1, 10, nullptr);
    EXPECT_EQ(Fight().Enemy[1].Blood, 90);
    EXPECT_EQ(100 - Fight().Blood, c.playerLoss);
  }
}

// Each living ally takes its percentage of what the ally before it left over: 30% of 10 is 3, then
// 50% of 7 is 3, and 4 reach the player. Armour comes after the shares.
TEST_F(DamageHitsTest, LivingAlliesShareThePlayersHitInTurn) {
  const std::pair<const char*, int> allies[] = {{"盾卫", 30}, {"血蛆", 50}};
  for (size_t slot = 0; slot < 2; ++slot) {
    AllyDate& ally = Fight().Ally[slot];
    ally.Name = allies[slot].first;
    ally.Blood = 20;
    ally.ShareRate = allies[slot].second;
  }
  Fight().Arm = 1;
  Fight().PTakeDam(10);
  EXPECT_EQ(Fight().Ally[0].Blood, 17);
  EXPECT_EQ(Fight().Ally[1].Blood, 17);  // half of the 7 left, truncated
  EXPECT_EQ(Fight().Arm, 0);
  EXPECT_EQ(Fight().Blood, 97);  // 4 against 1 armour
  // The floating number is the hit after the allies' shares but before armour, so it reads 4
  // although only 3 life is lost.
  EXPECT_EQ(PlayerTexts().back(), "4");

  Fight().Ally[0].Blood = 0;  // a fallen ally takes no share
  Fight().PTakeDam(10);
  EXPECT_EQ(Fight().Ally[0].Blood, 0);
  // With the first ally fallen, the second takes half of the full 10, and the other 5 meet no
  // armour.
  EXPECT_EQ(Fight().Ally[1].Blood, 12);
  EXPECT_EQ(Fight().Blood, 92);
}

// Each bounce spends one layer. With 2 layers the player loses 10, the enemy loses 10, and the hit
// returns for another 10. A third layer stays unspent because the chain ends after that return.
TEST_F(DamageHitsTest, EmpathyBouncesAPlayerHitToTheMainEnemyAndBackOnce) {
  struct Case {
    int empathy;
    int playerLife, enemyLife, empathyLeft;
  };
  for (const Case c : {Case{2, 80, 90, 0}, Case{1, 90, 90, 0}, Case{3, 80, 90, 1}}) {
    SCOPED_TRACE(c.empathy);
    Fight().Blood = 100;
    Put(1, EnemyRecord("靶子", 100));
    Fight().PEmpathy = c.empathy;
    Fight().PTakeDam(10);
    EXPECT_EQ(Fight().Blood, c.playerLife);
    EXPECT_EQ(Fight().Enemy[1].Blood, c.enemyLife);
    EXPECT_EQ(Fight().PEmpathy, c.empathyLeft);
  }
}

// The mirrored 10 meets the 3 armour and costs 7 life. It queues only the empathy label, with no
// number beside it.
TEST_F(DamageHitsTest, EmpathyMirrorsAnEnemyHitOntoThePlayersArmourFirst) {
  Fight().PEmpathy = 1;
  Fight().Arm = 3;
  Fight().TakeDam(1, 10, nullptr);
  EXPECT_EQ(Fight().Arm, 0);
  EXPECT_EQ(Fight().Blood, 93);
  EXPECT_EQ(Fight().PEmpathy, 0);
  EXPECT_EQ(PlayerTexts(), std::vector<std::string>{"共感"});
}

// A hit that armour absorbs whole still counts as being hurt, so both hits give strength. The
// second one loses 2 of its 8 to the remaining armour.
TEST_F(DamageHitsTest, APlayerHitUsesArmourFirstAndCountsAsBeingHurt) {
  Fight().RoundEffect.push_back("炼血成魔");  // each time the player is hurt: +1 strength
  const int strength = Fight().Str;
  Fight().Arm = 5;
  Fight().PTakeDam(3);
  EXPECT_EQ(Fight().Arm, 2);
  EXPECT_EQ(Fight().Blood, 100);
  Fight().PTakeDam(8);
  EXPECT_EQ(Fight().Arm, 0);
  EXPECT_EQ(Fight().Blood, 94);
  EXPECT_EQ(Fight().Str, strength + 2);
  const std::vector<std::string> texts = PlayerTexts();
  // The 3 is looked for anywhere in the queue; only the newest label has a fixed place.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end());
  EXPECT_EQ(texts.back(), "8");
}

// The rebirth leaves the player at 30 life and the battle goes on. It works once: the same hit
// again ends the run and records the main enemy's name as the killer.
TEST_F(DamageHitsTest, ALethalHitLosesTheBattleUnlessARebirthSavesThePlayer) {
  Fight().RoundEffect.push_back("太阳碎片");
  Fight().PTakeDam(150);
  EXPECT_EQ(Fight().Blood, 30);
  EXPECT_FALSE(Res().GlobalDate.isDeadRe);

  Fight().PTakeDam(150);
  EXPECT_TRUE(Res().GlobalDate.isDeadRe);
  EXPECT_EQ(Res().GlobalDate.WhoKill, "靶子");
}

// The armour label shows the change asked for, -5, even though only 3 could be taken. Healing
// queues no label.
TEST_F(DamageHitsTest, HealingIsCappedAndArmourNeverFallsBelowZero) {
  Fight().Blood = 95;
  Fight().PBloodAdd(8);
  EXPECT_EQ(Fight().Blood, 100);
  Fight().Arm = 3;
  Fight().PArmAdd(-5);
  EXPECT_EQ(Fight().Arm, 0);
  Fight().PArmAdd(5);
  EXPECT_EQ(Fight().Arm, 5);
  EXPECT_EQ(PlayerTexts(), (std::vector<std::string>{"[护甲]-5", "[护甲]5"}));
}

// The left side goes 3, 4, -1 and the right 3, 4, 6, past its maximum. A side name other than
// those known changes nothing.
TEST_F(DamageHitsTest, EnergyChangesTheSidesNamedWithoutCapOrFloor) {
  FightCon& fight = Fight();
  fight.EnergyLeft = fight.EnergyLeftMax = fight.EnergyRight = fight.EnergyRightMax = 3;
  fight.PEnergyAdd(1, "Both");
  EXPECT_EQ(fight.EnergyLeft, 4);
  EXPECT_EQ(fight.EnergyRight, 4);
  EXPECT_EQ(fight.EnergyLeftText->text, "4/3");
  fight.PEnergyCost(5, "Left");
  EXPECT_EQ(fight.EnergyLeft, -1);
  fight.PEnergyAdd(2, "Right");
  EXPECT_EQ(fight.EnergyRight, 6);
  fight.PEnergyAdd(9, "Up");
  fight.PEnergyCost(9, "");
  EXPECT_EQ(fight.EnergyLeft, -1);
  EXPECT_EQ(fight.EnergyRight, 6);
}

TEST_F(DamageHitsTest, EnemyArmourAndHealingKeepTheirBounds) {
  // This reference stays bound to slot 1, so it follows each later change there.
  XEnemyDate& enemy = Put(1, EnemyRecord("靶子", 100));
  enemy.Blood = 60;
  Fight().TakeArm(1, 4);
  Fight().TakeArm(1, -9);
  EXPECT_EQ(enemy.Arm, 0);
  Fight().TakeArm(0, 5);  // an empty slot gets nothing
  EXPECT_EQ(Fight().Enemy[0].Arm, 0);
  Fight().BloodAdd(1, 50);
  EXPECT_EQ(enemy.Blood, 100);
  Fight().BloodAdd(1, -100);  // a loss through healing still kills
  // At zero life the slot is emptied in place, which the reference shows as a missing name.
  EXPECT_EQ(enemy.Name, "");
}

}  // namespace
}  // namespace dw
