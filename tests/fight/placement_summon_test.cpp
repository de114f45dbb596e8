// Placing enemies: independent copies, the nightmare's growth, the first intent, the enemies with
// placement rules, the intent icons and the stun of a newcomer while the enemies act.
#include <gtest/gtest.h>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

// This fixture registers cards and decks but enters no battle. Each test first adds its enemies to
// the content and then enters or summons, because placing an enemy looks its record up by name and
// copies it into the slot.
class PlacementSummonTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    for (const char* name : {"甲", "呆滞"}) AddCard(CardRecord(name, "狂想"));
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
  }
  // An interval of 0 makes the attack ready at once, while a higher one keeps it out of the first
  // intent. The single hit explains the "*1" in the intent texts.
  static EnemyAtkDate Atk(const std::string& name, int damage, int interval = 0) {
    EnemyAtkDate atk;
    atk.AtkName = name;
    atk.Damage = damage;
    atk.DamCount = 1;
    atk.Interval = interval;
    return atk;
  }
  // An enemy with one ready attack, added to the content.
  XEnemyDate& Add(const std::string& name, int blood) {
    XEnemyDate enemy = EnemyRecord(name, blood);
    enemy.Atks = {Atk("攻击", 2)};
    AddEnemy(enemy);
    // The reference points at the stored record, not at the local one. Tests finish changing it
    // before they enter the battle, because later changes would not reach the copy in the slot.
    return Res().EnemyDate.AllEnemyDate.back();
  }
  // Returns null for a slot without an enemy, which some tests check for. Those that dereference
  // the result must have filled the slot.
  Node* Figure(int slot) { return Fight().Enemys[static_cast<size_t>(slot)]->Find("EnemyPre"); }
};

// One row: the mode and day that decide the growth, the effect text before it, and the expected
// life and effect text after it. Every row starts from 40 life.
struct GrowthCase {
  const char* mode;
  int day;
  const char* value;
  int maxBlood;
  const char* grownValue;
};

class PlacementGrowthTest : public PlacementSummonTest, public testing::WithParamInterface<GrowthCase> {};

TEST_P(PlacementGrowthTest, NightmaresGrowTheEnemy) {
  const GrowthCase& growth = GetParam();
  Res().GlobalDate.isPlayWhat = growth.mode;
  Res().SaveDate.DreamHard = 1.0f;
  Res().SaveDate.playerDate.Day = growth.day;
  XEnemyDate& record = Add("梦兽", 40);
  record.Atks[0].ValueCon = growth.value;
  // The power carries the same effect text as the attack, so one expected value checks that both
  // are grown alike.
  EnemyPow pow;
  pow.Name = "愤怒";
  pow.PValueCon = growth.value;
  record.Pows = {pow};
  Call("Control.EnterFight 1/梦兽/1");
  const XEnemyDate& enemy = Fight().Enemy[1];
  EXPECT_EQ(enemy.MaxBlood, growth.maxBlood);
  EXPECT_EQ(enemy.Atks[0].ValueCon, growth.grownValue);
  EXPECT_EQ(enemy.Pows[0].PValueCon, growth.grownValue);
  EXPECT_EQ(Res().EnemyDate.AllEnemyDate.back().MaxBlood, 40);  // the content is untouched
}

// The results fit 5% a day with fractions cut off: day 10 turns 40 into 60 and 3 into 4 (from
// 4.5), while day 1 gives 42 and leaves 3 (from 3.15). The "01" comes back as "1" because the
// number is parsed and written anew. The last row's mode does not grow enemies at all.
INSTANTIATE_TEST_SUITE_P(Modes, PlacementGrowthTest,
                         testing::Values(GrowthCase{"梦魇", 10, "增加力量3", 60, "增加力量4"},
                                         GrowthCase{"梦魇", 1, "增加力量3", 42, "增加力量3"},
                                         GrowthCase{"梦魇", 10, "增加力量01", 60, "增加力量1"},
                                         GrowthCase{"病栋", 10, "增加力量3", 40, "增加力量3"}));

TEST_F(PlacementSummonTest, TheFirstIntentIsTheLastReadyAttack) {
  XEnemyDate& record = Add("双刃", 30);
  record.Str = 2;
  record.Excite = 1;
  // 蓄力 stands last but still has to wait, so the choice falls on 右刃, the last attack with interval
  // 0. Its damage is 4 + 2 strength + 1 excitement = 7.
  record.Atks = {Atk("左刃", 3), Atk("右刃", 4), Atk("蓄力", 9, 2)};
  Call("Control.EnterFight 1/双刃/1");
  EXPECT_EQ(Fight().Enemy[1].NowAtk.AtkName, "右刃");
  EXPECT_EQ(Fight().Enemy[1].NowAtk.Damage, 7);
  EXPECT_EQ(Figure(1)->Find("Act")->text, "右刃[7*1]");
}

TEST_F(PlacementSummonTest, ASlotOwnsItsCopy) {
  Add("护工", 30);
  Call("Control.EnterFight 1/护工/1");
  // Writes to the slot after placing; the content record must keep its damage of 2 and its name.
  Fight().Enemy[1].Atks[0].Damage = 99;
  Fight().Enemy[1].Name.clear();
  EXPECT_EQ(Res().EnemyDate.AllEnemyDate.back().Atks[0].Damage, 2);
  EXPECT_EQ(Res().EnemyDate.AllEnemyDate.back().Name, "护工");
}

TEST_F(PlacementSummonTest, TheWitchOfFateBringsThePastAndTheFuture) {
  Add("命运魔女", 200);
  Add("过去", 30);
  Add("未来", 30);
  Call("Control.EnterFight 1/命运魔女/1");
  EXPECT_EQ(Fight().Enemy[0].Name, "过去");
  EXPECT_EQ(Fight().Enemy[2].Name, "未来");
  EXPECT_EQ(Fight().Enemy[1].Str, 1);  // turn 1
  EXPECT_NE(Figure(0), nullptr);
  // Summoning into the occupied middle slot places the enemy afresh, and its strength again
  // follows the turn counter, now 4.
  Fight().Special.PlayerRound = 4;
  Fight().Summon(1, "命运魔女");
  EXPECT_EQ(Fight().Enemy[1].Str, 4);
}

TEST_F(PlacementSummonTest, TheFirstGodsLifeComesFromTheCrossRunRecord) {
  Add("初神残识", 10);
  // The record's own life of 10 is replaced both times. A stored 50 is raised to 100, and 800 is
  // taken as it is.
  for (auto [godBlood, blood] : {std::pair{50, 100}, std::pair{800, 800}}) {
    Res().GlobalDate.GodBlood = godBlood;
    Call("Control.EnterFight 1/初神残识/1");
    EXPECT_EQ(Fight().Enemy[1].Blood, blood);
  }
}

TEST_F(PlacementSummonTest, TheCaulBringsTwoRandomBuds) {
  for (const char* bud : {"瘟疫胎芽", "色孽胎芽", "恐虐胎芽", "毁灭胎芽", "纷争胎芽", "奸奇胎芽"}) Add(bud, 12);
  Add("胎衣", 80);
  // Each side makes its own draw. Index 4, counted from zero, is 纷争胎芽 in the list above, and
  // drawing it twice shows that both sides may receive the same bud.
  game_.services.random.Script({4, 4});
  Call("Control.EnterFight 1/胎衣/1");
  EXPECT_EQ(Fight().Enemy[0].Name, "纷争胎芽");
  EXPECT_EQ(Fight().Enemy[2].Name, "纷争胎芽");
}

TEST_F(PlacementSummonTest, TheFirstErosionDrainsTheLivingSides) {
  XEnemyDate& bud = Add("纷争胎芽", 12);
  EnemyPow pow;
  pow.Name = "纷争";
  bud.Pows = {pow};
  bud.DeadEffect.isDeadSay = true;
  bud.DeadEffect.Name = "纷争之血";
  Add("绿皮", 20);
  Add("初始的侵蚀", 90);
  // The right slot is still empty when the middle is placed: only the left is drained.
  Call("Control.EnterFight 纷争胎芽/初始的侵蚀/1");
  const FightCon& fight = Fight();
  // The middle enemy has gained the power of the bud on its left. Both side slots end up as 绿皮,
  // the left one replacing the drained bud.
  ASSERT_EQ(fight.Enemy[1].Pows.size(), 1u);
  EXPECT_EQ(fight.Enemy[1].Pows[0].Name, "纷争");
  EXPECT_EQ(fight.Enemy[0].Name, "绿皮");
  EXPECT_EQ(fight.Enemy[2].Name, "绿皮");
  // Draining works on the slot's copy, so the record in the content keeps its death effect.
  EXPECT_EQ(Res().EnemyDate.AllEnemyDate.front().DeadEffect.Name, "纷争之血");
}

TEST_F(PlacementSummonTest, IntentIconsFollowTheAttack) {
  XEnemyDate& record = Add("术士", 30);
  // An effect text on the attack lights the special icon and the icon of the attribute it raises,
  // with the amount 2 beside it. The attack adds no armour and no agility, so those icons stay
  // hidden.
  record.Atks[0].ValueCon = "增加力量2";
  Call("Control.EnterFight 1/术士/1");
  Node& act = *Figure(1)->Find("Act");
  EXPECT_TRUE(act.Find("Atk")->shown);
  EXPECT_FALSE(act.Find("Arm")->shown);
  EXPECT_TRUE(act.Find("Spe")->shown);
  EXPECT_TRUE(act.Find("StrUp")->shown);
  EXPECT_EQ(act.FindPath("StrUp/Des")->text, "2");
  EXPECT_FALSE(act.Find("AgiUp")->shown);
}

TEST_F(PlacementSummonTest, ANewcomerWhileTheEnemiesActIsStunnedWithItsIntentUnknown) {
  Add("护工", 30);
  Add("援兵", 10);
  Call("Control.EnterFight 1/护工/1");
  EXPECT_FALSE(Fight().Enemy[1].Dizz);
  // This flag being off is how the battle knows that the enemies are acting; a summon made now is
  // stunned on arrival.
  Fight().canUseCard = false;
  Fight().Summon(0, "援兵");
  EXPECT_TRUE(Fight().Enemy[0].Dizz);
  Fight().Enemy[1].Dizz = true;  // stunned before the enemies began to act
  // Both enemies are stunned, yet they read differently: the newcomer shows "?" and the other 眩晕.
  // The stun flag alone therefore cannot decide the text.
  Fight().CharFresh();
  EXPECT_EQ(Figure(0)->Find("Act")->text, "?");
  EXPECT_EQ(Figure(0)->Find("Act")->tip(), "刚刚到来：这次敌方行动中不会行动，意图在你的回合开始时揭晓");
  EXPECT_EQ(Figure(1)->Find("Act")->text, "眩晕");
  Fight().ActStart();
  EXPECT_NE(Figure(0)->Find("Act")->text, "?") << "the player's turn shows the newcomer's intent";
  EXPECT_NE(Figure(0)->Find("Act")->tip(), "刚刚到来：这次敌方行动中不会行动，意图在你的回合开始时揭晓");
}

TEST_F(PlacementSummonTest, AnUnknownEnemyLeavesTheSlotEmpty) {
  Add("护工", 30);
  // The failed lookup on the left does not stop the placing, and the middle slot is still filled.
  Call("Control.EnterFight 无名之物/护工/1");
  EXPECT_EQ(Fight().Enemy[0].Name, "");
  EXPECT_EQ(Figure(0), nullptr);
  EXPECT_EQ(Fight().Enemy[1].Name, "护工");
}

}  // namespace
}  // namespace dw
