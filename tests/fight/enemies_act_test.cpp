// An enemy's action: the stun that skips it, the attack it carries out (hits, life steal, tearing,
// armour, summons, commands, cards for the player), the cooldowns and the next intent.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

using Names = std::vector<std::string>;

// Each test writes an enemy record, enters a battle through a command, calls `EnemyAct` for one
// slot and compares the battle with numbers worked out by hand. `Start` puts the record in the
// middle slot and returns a reference to the live enemy, so later checks read what the action
// changed and not the record. One call is one action, and what it leaves behind, such as
// cooldowns, strength and the intent in `NowAtk`, is the input of the next call.
class EnemiesActTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    // Must come first: it opens the game and empties the registries that the next lines fill.
    FightFixture::SetUp();
    for (const char* name : {"甲", "呆滞", "束缚", "脱水"}) AddCard(CardRecord(name, "狂想"));
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
  }
  // `interval` is the wait still left, 0 meaning ready now; `maxInterval` is what the wait is
  // reset to when the attack is used.
  static EnemyAtkDate Atk(const std::string& name, int damage, int count = 1, int interval = 0, int maxInterval = 0) {
    EnemyAtkDate atk;
    atk.AtkName = name;
    atk.Damage = damage;
    atk.DamCount = count;
    atk.Interval = interval;
    atk.MaxInterval = maxInterval;
    return atk;
  }
  // The battle "1/NAME/1" against an enemy with these attacks, the player at 100 life.
  XEnemyDate& Start(XEnemyDate enemy) {
    // The command below finds the enemy by its name, so the record has to be in the registry by
    // then.
    AddEnemy(enemy);
    Call("Control.EnterFight 1/" + enemy.Name + "/1");
    // Set only once the battle has begun, so that the expected values count down from 100 life
    // with no armour in the way.
    Fight().MaxBlood = Fight().Blood = 100;
    Fight().Arm = 0;
    return Fight().Enemy[1];
  }
  static bool Fired(const Node* node, const std::string& trigger) {
    if (!node) return false;
    const auto& fired = node->Triggers();
    return std::find(fired.begin(), fired.end(), trigger) != fired.end();
  }
  Node* Icon(int slot, const char* name) {
    return Fight().Enemys[static_cast<size_t>(slot)]->FindPath(std::string("EnemyPre/Act/") + name);
  }
  std::vector<int> Intervals(const XEnemyDate& enemy) {
    std::vector<int> intervals;
    for (const EnemyAtkDate& atk : enemy.Atks) intervals.push_back(atk.Interval);
    return intervals;
  }
};

TEST_F(EnemiesActTest, AStunnedEnemyLosesItsWholeActionButItsTurnPowersStillAnswer) {
  XEnemyDate record = EnemyRecord("傀儡", 40);
  record.Atks = {Atk("重击", 5, 1, 0, 2), Atk("轻击", 1, 1, 1, 1)};
  EnemyPow pow;
  pow.Name = "蓄势";
  pow.Condition = "回合开始时";
  pow.ValueCon = "增加力量01";
  record.Pows = {pow};
  XEnemyDate& enemy = Start(record);
  enemy.Dizz = true;
  Fight().EnemyAct(1);
  EXPECT_FALSE(enemy.Dizz);
  EXPECT_EQ(Fight().Blood, 100);
  // The stunned action leaves the cooldowns alone too: the second attack still waits 1 and the
  // first is still the intent.
  EXPECT_EQ(Intervals(enemy), (std::vector<int>{0, 1}));
  EXPECT_EQ(enemy.NowAtk.AtkName, "重击");
  EXPECT_EQ(enemy.Str, 1);
  Fight().EnemyAct(1);  // awake again: the blow falls with the strength gained
  EXPECT_EQ(Fight().Blood, 94);
}

TEST_F(EnemiesActTest, AttacksCoolDownAndTheFirstReadyOneBecomesTheNextIntent) {
  XEnemyDate record = EnemyRecord("钟摆", 40);
  record.Str = 1;
  record.Atks = {Atk("甲击", 3, 1, 0, 2), Atk("乙击", 5, 1, 1, 1)};
  XEnemyDate& enemy = Start(record);
  ASSERT_EQ(enemy.NowAtk.AtkName, "甲击");

  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Blood, 96);
  // The used attack restarts at 2 and already loses one in the same action, leaving 1; the other
  // goes from 1 to 0.
  EXPECT_EQ(Intervals(enemy), (std::vector<int>{1, 0}));
  EXPECT_EQ(enemy.NowAtk.AtkName, "乙击");
  // The intent holds the damage with strength included, 5 + 1, while the entry in `Atks` keeps the
  // bare 5.
  EXPECT_EQ(enemy.NowAtk.Damage, 6);

  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Blood, 90);
  // The second attack restarts at 1 and drops to 0 at once, so both are ready and the earlier one
  // in the list wins.
  EXPECT_EQ(Intervals(enemy), (std::vector<int>{0, 0}));
  EXPECT_EQ(enemy.NowAtk.AtkName, "甲击");
}

// Readiness is settled before the countdown. With a maximum of 3 the blow falls in action 1, the
// third action brings the wait to 0 without striking, and the next blow comes in action 4.
TEST_F(EnemiesActTest, WithNoAttackReadyNothingHappensButTheCooldownsStillCount) {
  XEnemyDate record = EnemyRecord("沉睡者", 40);
  record.Atks = {Atk("梦呓", 4, 1, 0, 3)};
  XEnemyDate& enemy = Start(record);
  Fight().EnemyAct(1);  // 3, then 2
  EXPECT_EQ(Fight().Blood, 96);
  Fight().EnemyAct(1);  // not ready: 2 → 1
  EXPECT_EQ(Fight().Blood, 96);
  EXPECT_EQ(Intervals(enemy), (std::vector<int>{1}));
  EXPECT_EQ(enemy.NowAtk.AtkName, "梦呓");  // the intent stays
  Fight().EnemyAct(1);  // 1 → 0: ready for the next action
  EXPECT_EQ(Fight().Blood, 96);
  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Blood, 92);
}

TEST_F(EnemiesActTest, ATornEnemyHurtsItselfWithEveryHit) {
  XEnemyDate record = EnemyRecord("狂兽", 40);
  record.Str = 2;
  record.Atks = {Atk("乱抓", 4, 3)};
  XEnemyDate& enemy = Start(record);
  enemy.Tear = 5;
  Fight().EnemyAct(1);
  // Strength counts for each of the three hits, (4 + 2) * 3 = 18, but the tear stays at 5 per hit.
  EXPECT_EQ(Fight().Blood, 100 - 3 * 6);
  EXPECT_EQ(enemy.Blood, 40 - 3 * 5);
}

TEST_F(EnemiesActTest, AnEnemyTornToDeathStopsHitting) {
  XEnemyDate record = EnemyRecord("残兽", 40);
  record.Atks = {Atk("乱抓", 4, 3)};
  AddEnemy(record);
  XEnemyDate side = EnemyRecord("残兽", 8);
  // The name must differ from the main enemy's, because the battle command picks records by name
  // and this one needs the 8 life.
  side.Name = "残影";
  side.Atks = record.Atks;
  AddEnemy(side);
  Call("Control.EnterFight 残影/残兽/1");
  Fight().Blood = Fight().MaxBlood = 100;
  Fight().Enemy[0].Tear = 5;
  Fight().EnemyAct(0);
  // The tear takes 8 life to 3 and then to -2, so the third hit is never made: 100 - 2 * 4 = 92.
  EXPECT_EQ(Fight().Blood, 92);  // two hits, then it died of the second tear
  EXPECT_TRUE(Fight().Enemy[0].Name.empty());
}

TEST_F(EnemiesActTest, LifeStealHealsAShareOfEachHitWhateverTheArmourAbsorbed) {
  XEnemyDate record = EnemyRecord("吸血鬼", 40);
  EnemyAtkDate bite = Atk("吸咬", 7, 2);
  bite.SuckBlood = 50;
  record.Atks = {bite};
  XEnemyDate& enemy = Start(record);
  // Below the maximum of 40, so that the healing has room to show.
  enemy.Blood = 20;
  Fight().Arm = 20;
  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Arm, 6);
  // Half of 7 is rounded down for each hit: 20 + 3 + 3 = 26. Rounding the total of 14 once would
  // give 27.
  EXPECT_EQ(enemy.Blood, 26);
  EXPECT_TRUE(Fired(Fight().Enemys[1], "isAttack"));
}

TEST_F(EnemiesActTest, ArmourAndCommandsOfTheAttack) {
  XEnemyDate record = EnemyRecord("卫士", 40);
  record.Agi = 2;
  record.Vigil = 1;
  EnemyAtkDate guard = Atk("固守", 0, 0);
  guard.ArmAdd = 5;
  guard.ValueCon = "增加力量02";
  guard.PValueCon = "增加中毒03";
  record.Atks = {guard};
  XEnemyDate& enemy = Start(record);
  Fight().EnemyAct(1);
  // `Agi` and `Vigil` both add to the armour of the attack: 5 + 2 + 1 = 8.
  EXPECT_EQ(enemy.Arm, 8);
  EXPECT_EQ(enemy.Str, 2);
  EXPECT_EQ(Fight().PPois, 3);
  EXPECT_EQ(Fight().Blood, 100);
  EXPECT_TRUE(Fired(Fight().Enemys[1], "isArm"));
  EXPECT_FALSE(Fired(Fight().Enemys[1], "isAttack"));
  // The next intent carries the values of the enemy as it is now.
  EXPECT_EQ(enemy.NowAtk.ArmAdd, 8);
  // The 2 strength just gained is not added to an attack that has no damage of its own.
  EXPECT_EQ(enemy.NowAtk.Damage, 0);
  EXPECT_TRUE(Icon(1, "Arm")->shown);
  EXPECT_FALSE(Icon(1, "Atk")->shown);
  EXPECT_TRUE(Icon(1, "StrUp")->shown);
}

TEST_F(EnemiesActTest, ASummonFillsTheLeftSlotThenTheRightThenNobodyComes) {
  AddEnemy(EnemyRecord("小鬼", 10));
  XEnemyDate caller = EnemyRecord("召唤师", 40);
  EnemyAtkDate call = Atk("召唤", 0, 0);
  call.Summon = "小鬼";
  caller.Atks = {call};
  Start(caller);
  Fight().canUseCard = false;  // in the enemies' phase
  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Enemy[0].Name, "小鬼");
  EXPECT_TRUE(Fight().Enemy[0].Dizz);  // the newcomer waits for the next phase
  EXPECT_TRUE(Fight().Enemy[2].Name.empty());
  EXPECT_TRUE(Fired(Fight().Enemys[1], "isMage"));
  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Enemy[2].Name, "小鬼");
  // Odd life values mark the two summoned enemies: if the third summon replaced one of them, its
  // life would be back at 10.
  Fight().Enemy[0].Blood = 3;
  Fight().Enemy[2].Blood = 4;
  Fight().EnemyAct(1);
  EXPECT_EQ(Fight().Enemy[0].Blood, 3);
  EXPECT_EQ(Fight().Enemy[2].Blood, 4);
}

TEST_F(EnemiesActTest, CardsGoIntoRandomHandsAndDrawPiles) {
  XEnemyDate record = EnemyRecord("咒术师", 40);
  EnemyAtkDate curse = Atk("诅咒", 0, 0);
  curse.CardHand = {"束缚", "呆滞"};
  curse.CardStore = {"脱水"};
  record.Atks = {curse};
  Start(record);
  // The opening hands and piles are emptied so that the checks below see nothing but the cards
  // given by the attack.
  for (Node* hand : {Fight().CardListLeft, Fight().CardListRight}) hand->RemoveChildren();
  Fight().DrawCardLeft.clear();
  Fight().DrawCardRight.clear();
  // Scripted after the battle has started, so that these numbers are used by the attack; the hand
  // cards take theirs in list order, before the pile card.
  game_.services.random.Script({1, 0, 0});  // left, right; the pile on the right
  Fight().EnemyAct(1);
  ASSERT_EQ(Fight().Hand("Left").size(), 1u);
  ASSERT_EQ(Fight().Hand("Right").size(), 1u);
  EXPECT_EQ(Fight().Hand("Left")[0]->card.CardName, "束缚");
  EXPECT_EQ(Fight().Hand("Right")[0]->card.CardName, "呆滞");
  EXPECT_EQ(Fight().DrawCardRight, (Names{"脱水"}));
  EXPECT_TRUE(Fight().DrawCardLeft.empty());
  EXPECT_TRUE(Fired(Fight().CardUseEffect->Parent()->Find("CardAdd"), "isAdd"));
}

}  // namespace
}  // namespace dw
