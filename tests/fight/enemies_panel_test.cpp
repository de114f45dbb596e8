// The description panel of a pressed enemy figure: its numbers, intent, powers, death effect and
// state lines.
#include <gtest/gtest.h>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

// The tests start a battle, set values on the live enemies and call the figure's press handler,
// then compare the panel's texts in full. `Pressed` returns one text block after a press, and
// `StateLine` finds the node of one state so that its visibility can be checked as well. Both
// figures share a single panel, so a press has to replace whatever the previous one left there.
class EnemiesPanelTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    AddCard(CardRecord("甲", "狂想"));
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
  }
  // Presses the figure in `slot` as the player does; the panel's text `part`.
  std::string Pressed(int slot, const char* part) {
    Node* figure = Fight().Enemys[static_cast<size_t>(slot)]->Find("EnemyPre");
    // An `ASSERT_` macro cannot be used in a function that returns a value, so the failure is
    // recorded here and the early return below avoids the null pointer.
    EXPECT_NE(figure, nullptr);
    if (!figure) return {};
    figure->onPress();
    return Fight().CharDes->Find(part)->text;
  }
  Node* StateLine(const char* state) { return Fight().CharDes->FindPath(std::string("SpePanel/") + state); }
};

TEST_F(EnemiesPanelTest, TheBasicLinesShowOnlyTheValuesThatAreNotZero) {
  XEnemyDate record = EnemyRecord("石像", 30);
  record.Des = "沉默的守卫";
  record.Agi = 3;
  AddEnemy(record);
  XEnemyDate strong = EnemyRecord("蛮兵", 20);
  strong.Str = 2;
  strong.Excite = -1;
  strong.Vigil = 4;
  AddEnemy(strong);
  Call("Control.EnterFight 1/石像/蛮兵");
  Fight().Enemy[1].Arm = 6;
  // Life and armour come from the live enemy, which is why the armour set after the start appears.
  EXPECT_EQ(Pressed(1, "Basic"), "石像\n沉默的守卫\n[生命值30]   [护甲6]\n[耐力3]");
  EXPECT_TRUE(Fight().CharDes->shown);
  // An empty description still takes its line, armour is written even at 0, and a negative value
  // counts as not zero.
  EXPECT_EQ(Pressed(2, "Basic"), "蛮兵\n\n[生命值20]   [护甲0]\n[力量2][兴奋-1][警惕4]");
  Fight().Enemys[2]->Find("EnemyPre")->onRelease();
  EXPECT_FALSE(Fight().CharDes->shown);
}

TEST_F(EnemiesPanelTest, TheIntentLinesFollowWhatTheAttackDoes) {
  XEnemyDate record = EnemyRecord("巫医", 30);
  record.Str = 1;
  EnemyAtkDate atk;
  atk.AtkName = "毒咒";
  atk.Damage = 4;
  atk.DamCount = 2;
  atk.SuckBlood = 25;
  atk.PoisGive = 3;
  atk.ArmAdd = 5;
  atk.ValueCon = "增加力量02";
  atk.PValueCon = "减少敏捷1";
  atk.CardHand = {"束缚", "呆滞"};
  atk.CardStore = {"脱水"};
  EnemyAtkDate rest;
  rest.AtkName = "休憩";
  record.Atks = {atk};
  AddEnemy(record);
  Call("Control.EnterFight 1/巫医/1");
  // Damage includes strength, 4 + 1 = 5. The digits at the end of a command lose their leading
  // zero, so 02 reads as 2, and a card list is shortened to its first name and its size.
  EXPECT_EQ(Pressed(1, "Act"),
            "[毒咒]\n造成5点伤害2次\n吸血25%\n施加3层中毒\n获得5点护甲\n增加力量2点\n[玩家]减少敏捷1点"
            "\n将束缚等2张卡置入玩家手卡\n将脱水等1张卡置入玩家卡库");
  // The panel reads `NowAtk` and not the attack list, so replacing it is enough; an attack that
  // does nothing leaves just its name.
  Fight().Enemy[1].NowAtk = rest;
  EXPECT_EQ(Pressed(1, "Act"), "[休憩]");
}

TEST_F(EnemiesPanelTest, TheTraitLinesListThePowersThenTheDeathEffect) {
  XEnemyDate record = EnemyRecord("祭司", 30);
  record.isArmStay = true;
  EnemyPow guard;
  guard.Name = "护主";
  guard.Condition = "受到伤害";
  guard.Judge = "自身无护甲";
  // Changes the wording from the enemy itself to the main target.
  guard.isForBoss = true;
  guard.ValueCon = "增加护甲05";
  EnemyPow curse;
  curse.Name = "诅咒";
  curse.Condition = "回合结束时";
  curse.PValueCon = "增加中毒2";
  curse.SpePow = "驱散撕裂效果";
  record.Pows = {guard, curse};
  record.DeadEffect.isDeadSay = true;
  record.DeadEffect.Name = "遗言";
  record.DeadEffect.Summon = "幽魂";
  record.DeadEffect.PValueCon = "减少生命03";
  record.DeadEffect.EnemyValue = "增加力量1";
  AddEnemy(record);
  XEnemyDate plain = EnemyRecord("小卒", 10);
  plain.isArmStay = true;
  AddEnemy(plain);
  Call("Control.EnterFight 小卒/祭司/1");
  // The lasting armour opens the list. A judge is joined to its condition with "若", and the
  // commands of the death effect end in a bare number, without the "点" that the powers' commands
  // get.
  EXPECT_EQ(Pressed(1, "Add"),
            "[特质]\n[坚甲]护甲在回合结束时不会消失\n[护主]受到伤害,若自身无护甲\n为主要目标增加护甲5点"
            "\n[诅咒]回合结束时\n对玩家增加中毒2点\n驱散撕裂效果"
            "\n\n[死亡时]遗言\n召唤[幽魂]\n[对玩家]减少生命3\n[对主要敌人]增加力量1");
  EXPECT_EQ(Pressed(0, "Add"), "");  // no powers: not even the lasting armour
}

TEST_F(EnemiesPanelTest, OnlyTheActiveStatesShowTheirLines) {
  AddEnemy(EnemyRecord("病人", 30));
  AddEnemy(EnemyRecord("伤者", 30));
  Call("Control.EnterFight 1/病人/伤者");
  XEnemyDate& sick = Fight().Enemy[1];
  sick.Pois = 11;
  sick.Confuse = 2;
  sick.AntiConfuse = 4;
  sick.Tear = 3;
  sick.Curse = 3;
  sick.CureseRemain = 2;
  sick.Burn = 6;
  sick.BurnRemain = 1;
  sick.Weak = 2;
  // Only the press matters here, since it refreshes the state lines; the returned text is ignored.
  Pressed(1, "Basic");
  // Child node of the panel and its expected text. The shown number can differ from the stored
  // one: poison 11 reads as 5 damage and curse 3 as 9, while `AntiConfuse` supplies the 4 layers
  // needed for the stun.
  const std::pair<const char*, const char*> lines[] = {
      {"Pois", "回合结束时造成5伤害，衰减10%"},
      {"Confuse", "当前2层，叠加至4后眩晕敌人"},
      {"Tear", "攻击时受到3伤害"},
      {"Curse", "第2回合后，受到9点伤害"},
      {"Burn", "回合结束时造成6伤害，1回合后熄灭"},
      {"Weak", "下2次伤害中，若伤害>8，则伤害增加50%"},
  };
  for (auto [state, des] : lines) {
    // Names the state in a failure message, since all rows share the same checks.
    SCOPED_TRACE(state);
    EXPECT_TRUE(StateLine(state)->shown);
    EXPECT_EQ(StateLine(state)->Find("Des")->text, des);
  }
  Fight().Enemy[2].Tear = 1;
  Pressed(2, "Basic");  // the other enemy's lines replace them
  for (auto [state, des] : lines) EXPECT_EQ(StateLine(state)->shown, std::string(state) == "Tear") << state;
}

}  // namespace
}  // namespace dw
