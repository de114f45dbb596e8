// The enemies' powers: judges, the turn-period judges, the main enemy as the target, the special
// rules, "重组协议", and the card-use powers that end the turn.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

// Enemies are given hand-made powers, one moment is raised with `EnemyPowDo`, and the battle is
// compared with the effect each power should have had. The powers are put on the live enemy after
// the battle has begun, so entering it cannot run them early. Judges, special rules and card-use
// rules are run from tables, one row per test; the other tests cover cases where several powers,
// turns or enemies interact. `EnemiesReassembleTest` adds the records that merging and splitting
// need, and `EnemiesCardUseTest` plays real cards.
EnemyPow Pow(const std::string& name, const std::string& condition, const std::string& judge = "",
             const std::string& valueCon = "", const std::string& spePow = "") {
  EnemyPow pow;
  pow.Name = name;
  pow.Condition = condition;
  pow.Judge = judge;
  pow.ValueCon = valueCon;
  pow.SpePow = spePow;
  return pow;
}

// Whether a text shows somewhere under `node` (the floating texts over an enemy).
bool Shows(const Node& node, const std::string& text) {
  // The text must match as a whole, and the search goes through all descendants because the
  // position of a floating text in the tree does not matter here.
  if (node.text == text) return true;
  for (const auto& child : node.Children())
    if (Shows(*child, text)) return true;
  return false;
}

class EnemiesPowersTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    // Besides the deck card "甲", these are cards that an enemy's power may hand out; they have to
    // be registered before the battle.
    for (const char* name : {"甲", "呆滞", "束缚", "腐化", "脱水"}) AddCard(CardRecord(name, "狂想"));
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
    for (const char* name : {"左卫", "右卫"}) AddEnemy(EnemyRecord(name, 20));
  }
  // The battle `left`/"主敌"/`right` ("1" leaves a side empty), the main enemy with these powers.
  XEnemyDate& Start(const std::vector<EnemyPow>& pows, const std::string& left = "1", const std::string& right = "1") {
    XEnemyDate boss = EnemyRecord("主敌", 60);
    AddEnemy(boss);
    Call("Control.EnterFight " + left + "/主敌/" + right);
    Fight().MaxBlood = Fight().Blood = 100;
    Fight().Arm = 0;
    // Replaces the powers after the start. The record itself stays without any, so the test
    // decides when the first one runs.
    Fight().Enemy[1].Pows = pows;
    return Fight().Enemy[1];
  }
};

// One row: the armour of the player and of the enemy, whether a second enemy stands on the left,
// and whether the power is expected to apply.
struct JudgeCase {
  const char* judge;
  int playerArm;
  int selfArm;
  bool sides;
  bool applies;
};

class EnemiesJudgeTest : public EnemiesPowersTest, public testing::WithParamInterface<JudgeCase> {};

TEST_P(EnemiesJudgeTest, AJudgedPowerAppliesOnlyWhenItsJudgeHoldsAndThenShowsItsName) {
  const JudgeCase& c = GetParam();
  XEnemyDate& boss = Start({Pow("怒意", "回合结束时", c.judge, "增加力量02")}, c.sides ? "左卫" : "1");
  // Both values are set after `Start`, which has just cleared the player's armour.
  Fight().Arm = c.playerArm;
  boss.Arm = c.selfArm;
  Fight().EnemyPowDo("回合结束时", 1);
  EXPECT_EQ(boss.Str, c.applies ? 2 : 0);
  EXPECT_EQ(Shows(*Fight().Enemys[1], "怒意"), c.applies && *c.judge != '\0');  // a power without a judge is not announced
}

// Several rows give armour to the opposite side, such as player 0 and enemy 5 for "玩家无护甲", so
// reading the wrong side would fail. The last row shows that an unknown judge counts as not
// fulfilled.
INSTANTIATE_TEST_SUITE_P(Judges, EnemiesJudgeTest,
                         testing::Values(JudgeCase{"", 0, 0, false, true}, JudgeCase{"玩家无护甲", 0, 5, false, true},
                                         JudgeCase{"玩家无护甲", 1, 0, false, false},
                                         JudgeCase{"玩家有护甲", 1, 0, false, true},
                                         JudgeCase{"玩家有护甲", 0, 0, false, false},
                                         JudgeCase{"自身无护甲", 5, 0, false, true},
                                         JudgeCase{"自身无护甲", 0, 1, false, false},
                                         JudgeCase{"自身有护甲", 0, 1, false, true},
                                         JudgeCase{"有其他单位时", 0, 0, true, true},
                                         JudgeCase{"有其他单位时", 0, 0, false, false},
                                         JudgeCase{"没有其他单位时", 0, 0, false, true},
                                         JudgeCase{"没有其他单位时", 0, 0, true, false},
                                         JudgeCase{"谁也不知道", 0, 0, false, false}));

// The amounts 5, 1 and 10 tell the powers apart: a strength of 1 can only come from the second
// one. The first fails its judge, as the player has no armour, without stopping the one after it.
TEST_F(EnemiesPowersTest, OnlyThePowersOfTheMomentRunAndEachIsJudgedByItself) {
  XEnemyDate& boss = Start({Pow("坚守", "受到伤害", "玩家有护甲", "增加力量05"), Pow("反扑", "受到伤害", "", "增加力量01"),
                            Pow("别的时候", "回合结束时", "", "增加力量10")});
  Fight().EnemyPowDo("受到伤害", 1);
  EXPECT_EQ(boss.Str, 1);
}

TEST_F(EnemiesPowersTest, ATurnPeriodJudgeHoldsInEveryNthTurnOnly) {
  // The second power has a period of 0, which must neither apply nor divide by zero; its agility
  // would betray it.
  XEnemyDate& boss = Start({Pow("周期", "玩家行动时", "每3回合", "增加力量01"), Pow("从不", "玩家行动时", "每0回合", "增加敏捷01")});
  std::vector<int> applied;
  for (int round = 1; round <= 10; ++round) {
    Fight().Special.PlayerRound = round;
    // Strength keeps growing over the loop, so each turn is judged by the change and not by the
    // total.
    const int before = boss.Str;
    Fight().EnemyPowDo("玩家行动时", 1);
    if (boss.Str > before) applied.push_back(round);
  }
  EXPECT_EQ(applied, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(boss.Agi, 0);
  EXPECT_FALSE(Shows(*Fight().Enemys[1], "周期"));  // a period is not announced
}

TEST_F(EnemiesPowersTest, ForTheBossTheEnemyCommandGoesToTheMainEnemyAndThePlayerCommandIsPure) {
  // The main enemy holds a power that answers a rise in attributes; it serves as a detector for
  // the last check.
  Start({Pow("鼓舞", "属性增加时", "", "增加敏捷01")}, "左卫");
  EnemyPow forBoss = Pow("献身", "回合结束时", "", "增加力量02");
  forBoss.isForBoss = true;
  forBoss.PValueCon = "增加力量03";
  EnemyPow own = Pow("自强", "回合结束时", "", "增加力量01");
  // Both powers sit on the left enemy, so the results separate the targets: 2 goes to the main
  // enemy and 1 stays with the owner, while the player's own command gives 3.
  Fight().Enemy[0].Pows = {forBoss, own};
  Fight().Str = 0;
  Fight().EnemyPowDo("回合结束时", 0);
  EXPECT_EQ(Fight().Enemy[1].Str, 2);
  EXPECT_EQ(Fight().Enemy[0].Str, 1);
  EXPECT_EQ(Fight().Str, 3);
  EXPECT_EQ(Fight().Enemy[1].Agi, 0);  // a pure command does not stir "属性增加时"
}

// One special rule: `what` becomes the end of the test's name, `before` prepares the running
// battle, and `check` inspects it after the power has run.
struct RuleCase {
  const char* what;
  EnemyPow pow;
  std::function<void(FightCon&)> before;
  std::function<void(FightCon&)> check;
};

class EnemiesRuleTest : public EnemiesPowersTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(EnemiesRuleTest, SpecialRules) {
  const RuleCase& c = GetParam();
  // Both sides are filled, because some rules look at or hit the other enemies.
  Start({c.pow}, "左卫", "右卫");
  c.before(Fight());
  // The moment is taken from the power itself, so each row runs whatever condition it was written
  // with.
  Fight().EnemyPowDo(c.pow.Condition, 1);
  c.check(Fight());
}

const auto kNothing = [](FightCon&) {};

INSTANTIATE_TEST_SUITE_P(
    Rules, EnemiesRuleTest,
    testing::Values(
        RuleCase{"HighestLife", Pow("复苏", "受到伤害", "", "", "重置生命值为场上最高值"),
                 [](FightCon& f) {
                   // The sides have 20 and 33 life. The result of 33 shows that the player's 100
                   // is not part of the comparison.
                   f.Enemy[1].Blood = 5;
                   f.Enemy[2].Blood = 33;
                 },
                 [](FightCon& f) { EXPECT_EQ(f.Enemy[1].Blood, 33); }},
        RuleCase{"NearDeath", Pow("绝望", "受到伤害", "", "", "使玩家进入濒死状态"), kNothing,
                 [](FightCon& f) { EXPECT_EQ(f.Blood, 1); }},
        RuleCase{"SwapLife", Pow("颠倒", "受到伤害", "", "", "互换已损生命与剩余生命"), [](FightCon& f) { f.Blood = 30; },
                 [](FightCon& f) { EXPECT_EQ(f.Blood, 70); }},
        RuleCase{"BothHeal", Pow("治愈", "受到伤害", "", "", "为双方恢复25%生命"),
                 [](FightCon& f) {
                   // The share is taken from each one's maximum: the player gets 25 of 100, 50 +
                   // 25 = 75, and the enemy 15 of 60, 10 + 15 = 25.
                   f.Blood = 50;
                   f.Enemy[1].Blood = 10;
                 },
                 [](FightCon& f) {
                   EXPECT_EQ(f.Blood, 75);
                   EXPECT_EQ(f.Enemy[1].Blood, 25);
                 }},
        RuleCase{"ArmourWithCompany", Pow("庇护", "受到伤害", "", "", "场上有其他单位时,获得100护甲"), kNothing,
                 [](FightCon& f) { EXPECT_EQ(f.Enemy[1].Arm, 100); }},
        RuleCase{"Cleanse", Pow("净化", "受到伤害", "", "", "净化负面效果"),
                 [](FightCon& f) {
                   XEnemyDate& e = f.Enemy[1];
                   e.Pois = e.Confuse = e.Tear = e.Curse = e.Burn = e.Weak = 4;
                   // Not a negative state but the number of layers needed for a stun, so cleansing
                   // must leave it at 9.
                   e.AntiConfuse = 9;
                 },
                 [](FightCon& f) {
                   const XEnemyDate& e = f.Enemy[1];
                   EXPECT_EQ(e.Pois + e.Confuse + e.Tear + e.Curse + e.Burn + e.Weak, 0);
                   EXPECT_EQ(e.AntiConfuse, 9);
                 }},
        RuleCase{"AlliesHurt", Pow("牺牲", "受到伤害", "", "", "盟友受到3点伤害"), kNothing,
                 [](FightCon& f) {
                   // Each ally drops from 20 to 17.
                   EXPECT_EQ(f.Enemy[0].Blood, 17);
                   EXPECT_EQ(f.Enemy[2].Blood, 17);
                 }},
        RuleCase{"ArmourAsDamage", Pow("反震", "受到伤害", "", "", "造成护甲值的伤害"), [](FightCon& f) { f.Enemy[1].Arm = 12; },
                 [](FightCon& f) { EXPECT_EQ(f.Blood, 88); }},
        RuleCase{"ForgetEvenTurn", Pow("逐渐遗忘", "玩家行动时", "", "", "遗忘"),
                 [](FightCon& f) {
                   // On an even turn the left side gains one energy, 3 to 4, and the right side
                   // loses all of it.
                   f.Special.PlayerRound = 2;
                   f.EnergyLeft = f.EnergyRight = 3;
                 },
                 [](FightCon& f) {
                   EXPECT_EQ(f.EnergyLeft, 4);
                   EXPECT_EQ(f.EnergyRight, 0);
                 }},
        RuleCase{"NameRulesNeedASpecialPower", Pow("逐渐遗忘", "玩家行动时"),
                 [](FightCon& f) { f.EnergyLeft = f.EnergyRight = 3; },
                 [](FightCon& f) {
                   EXPECT_EQ(f.EnergyLeft, 3);
                   EXPECT_EQ(f.EnergyRight, 3);
                 }},
        RuleCase{"Interference", Pow("干扰模块", "回合开始时", "", "", "干扰"),
                 [](FightCon& f) {
                   // Emptied so that the piles can be compared whole with the single card each
                   // receives.
                   f.DrawCardLeft.clear();
                   f.DrawCardRight.clear();
                   // The numbers are used in pairs, first the card and then the side: 13 and 1,
                   // then 0 and 0.
                   f.Con.links.random.Script({13, 1, 0, 0});  // "腐化" left, "束缚" right
                 },
                 [](FightCon& f) {
                   EXPECT_EQ(f.DrawCardLeft, std::vector<std::string>{"腐化"});
                   EXPECT_EQ(f.DrawCardRight, std::vector<std::string>{"束缚"});
                 }},
        RuleCase{"RemoveHands", Pow("抹除", "受到伤害", "", "", "移除手卡"), kNothing,
                 [](FightCon& f) {
                   EXPECT_TRUE(f.Hand("Left").empty());
                   EXPECT_TRUE(f.Hand("Right").empty());
                   // The cards are removed outright and do not pass through the discard pile.
                   EXPECT_TRUE(f.DeadCardLeft.empty());
                 }}),
    [](const testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.what); });

TEST_F(EnemiesPowersTest, TheSleepingEggLosesItsArmourWheneverASpecialPowerApplies) {
  AddEnemy(EnemyRecord("深眠之卵", 80));
  Call("Control.EnterFight 1/深眠之卵/1");
  XEnemyDate& egg = Fight().Enemy[1];
  // Both powers add 10 armour, and only the second has a special power.
  egg.Pows = {Pow("孵化", "受到伤害", "", "增加护甲10"), Pow("裂纹", "回合结束时", "", "增加护甲10", "裂开")};
  Fight().EnemyPowDo("受到伤害", 1);
  EXPECT_EQ(egg.Arm, 10);
  Fight().EnemyPowDo("回合结束时", 1);
  // Neither the 10 from before nor the 10 of this power survives, so the armour is cleared after
  // the command has run.
  EXPECT_EQ(egg.Arm, 0);
}

class EnemiesReassembleTest : public EnemiesPowersTest {
 protected:
  void SetUp() override {
    EnemiesPowersTest::SetUp();
    // The order matters for the split test: its scripted 5 and 2 stand for the sixth and the third
    // name here.
    for (const char* core : {"侵入核心", "冲击核心", "歼灭核心", "禁锢核心", "防御核心", "干扰核心"}) {
      XEnemyDate record = EnemyRecord(core, 15);
      // The second power is there to show that merging takes just the first one of each side.
      record.Pows = {Pow(std::string(core) + "之力", "回合结束时", "", "增加力量01"), Pow("次要", "回合结束时")};
      AddEnemy(record);
    }
    XEnemyDate core = EnemyRecord("内核", 50);
    core.Pows = {Pow("重组协议", "回合开始时", "", "", "重组")};
    AddEnemy(core);
    XEnemyDate formless = EnemyRecord("不定形体", 90);
    formless.Pows = {Pow("重组协议", "回合开始时", "", "", "重组")};
    AddEnemy(formless);
  }
};

TEST_F(EnemiesReassembleTest, TheCoreTakesInItsSidesAndBecomesTheFormlessBody) {
  // The turn number and the strength expected after it: turn 6 adds none, turn 3 adds one.
  // Entering the battle again at the top of the loop restores the three enemies.
  for (auto [round, str] : {std::pair{6, 0}, std::pair{3, 1}}) {
    Call("Control.EnterFight 侵入核心/内核/冲击核心");
    Fight().Special.PlayerRound = round;
    Fight().Enemy[1].Blood = 37;
    Fight().EnemyPowDo("回合开始时", 1);
    const XEnemyDate& middle = Fight().Enemy[1];
    EXPECT_EQ(middle.Name, "不定形体");
    // The life is carried over from the core; a fresh body would have 90.
    EXPECT_EQ(middle.Blood, 37);
    EXPECT_EQ(middle.Str, str);
    // Its own "重组协议" comes first, then one power from the left side and one from the right.
    ASSERT_EQ(middle.Pows.size(), 3u);
    EXPECT_EQ(middle.Pows[1].Name, "侵入核心之力");
    EXPECT_EQ(middle.Pows[2].Name, "冲击核心之力");
    EXPECT_TRUE(Fight().Enemy[0].Name.empty());
    EXPECT_TRUE(Fight().Enemy[2].Name.empty());
  }
}

TEST_F(EnemiesReassembleTest, TheFormlessBodySplitsIntoTheCoreAndTwoRandomCores) {
  Call("Control.EnterFight 1/不定形体/1");
  Fight().Special.PlayerRound = 3;
  Fight().Enemy[1].Blood = 44;
  // The first number chooses the left core and the second the right one.
  game_.services.random.Script({5, 2});
  Fight().EnemyPowDo("回合开始时", 1);
  EXPECT_EQ(Fight().Enemy[0].Name, "干扰核心");
  EXPECT_EQ(Fight().Enemy[1].Name, "内核");
  EXPECT_EQ(Fight().Enemy[2].Name, "歼灭核心");
  // Again carried over, where a fresh core would have 50.
  EXPECT_EQ(Fight().Enemy[1].Blood, 44);
  EXPECT_EQ(Fight().Enemy[1].Str, 1);
}

TEST_F(EnemiesReassembleTest, OutsideEveryThirdTurnNothingChanges) {
  Call("Control.EnterFight 侵入核心/内核/1");
  Fight().Special.PlayerRound = 4;
  Fight().EnemyPowDo("回合开始时", 1);
  EXPECT_EQ(Fight().Enemy[1].Name, "内核");
  EXPECT_EQ(Fight().Enemy[0].Name, "侵入核心");
}

// ---- The card-use powers ----

class EnemiesCardUseTest : public testing_support::CardFixture {
 protected:
  // Gives the player a card with two hits of 1 damage, so one play runs the card-use powers with
  // more than one record.
  void StartWith(const std::vector<EnemyPow>& pows) {
    CardEffectDate first = Hit(1);
    CardEffectDate second = Hit(1);
    XCardDate card = OneRecord("连击", first, 0);
    card.Date.push_back(second);
    Start({card, CardRecord("束缚", "负面", 0), CardRecord("腐化", "负面", 0)});
    // Plenty of life, so that no hit can end the battle during the test.
    Fight().Enemy[1].MaxBlood = Fight().Enemy[1].Blood = 1000;
    Fight().Enemy[1].Pows = pows;
  }
  void PlayOne() {
    Card* card = Held("连击");
    // An `ASSERT_` here leaves this helper only; the calling test goes on, with the failure
    // recorded.
    ASSERT_NE(card, nullptr);
    Play(*card, 1);
  }
};

TEST_F(EnemiesCardUseTest, TheSixthCardOfATurnEndsItWhileItIsPlayed) {
  StartWith({Pow("压制", "用卡时", "玩家有护甲", "", "使用到第5张卡时，结束回合")});  // no judge for card use
  // The power compares the count before the current card is added. The next play still sees 4 and
  // raises it to 5; the play after that sees 5 and ends the turn.
  Fight().Special.TurnUseCard = 4;
  PlayOne();  // the fifth
  EXPECT_TRUE(Fight().canUseCard);
  EXPECT_EQ(Fight().Special.TurnUseCard, 5);
  const int before = Fight().Enemy[1].Blood;
  PlayOne();  // the sixth
  EXPECT_FALSE(Fight().canUseCard);
  EXPECT_TRUE(Fight().EnemyActing->shown);
  ASSERT_NE(Con().TranAnim, nullptr);
  const auto& fired = Con().TranAnim->Triggers();
  EXPECT_NE(std::find(fired.begin(), fired.end(), "Tran"), fired.end());
  EXPECT_EQ(Fight().Enemy[1].Blood, before - 2);  // both of its records still hit
  EXPECT_EQ(Fight().Special.TurnUseCard, 1);  // counted after the turn's end reset the count
}

// `turnUseCard` and `lastCard` are the state before the powers run, so no card has to be played to
// reach a given count.
struct CardUseCase {
  const char* name;
  int turnUseCard;
  const char* lastCard;
  std::function<void(FightCon&)> check;
};

class EnemiesCardUseRuleTest : public EnemiesCardUseTest, public testing::WithParamInterface<CardUseCase> {};

TEST_P(EnemiesCardUseRuleTest, NamedCardUsePowersAnswerEachRecord) {
  const CardUseCase& c = GetParam();
  StartWith({});
  Fight().Enemy[0] = Fight().Enemy[1];  // card use stirs every slot's powers
  Fight().Enemy[0].Pows = {Pow(c.name, "用卡时")};
  // Above zero, so that a rule that takes strength away from the main enemy becomes visible; the
  // copy in slot 0 was made before this.
  Fight().Enemy[1].Str = 3;
  Fight().DrawCardLeft.clear();
  Fight().DrawCardRight.clear();
  Fight().Special.TurnUseCard = c.turnUseCard;
  Fight().Special.LastCardName = c.lastCard;
  // The battle has slots 0 to 2, so 9 names none of them; for card use the powers are found
  // without it.
  Fight().EnemyPowDo("用卡时", 9);
  c.check(Fight());
}

// The first rule has rows on both sides: a count of 8 answers, while 6 and the 0 of a fresh turn
// do not. The pile rule adds up both piles because the side is random. The last two rows differ
// only in the previous card: "束缚" lowers strength from 3 to 2, "连击" leaves it.
INSTANTIATE_TEST_SUITE_P(
    Rules, EnemiesCardUseRuleTest,
    testing::Values(CardUseCase{"神智深渊", 8, "", [](FightCon& f) { EXPECT_EQ(f.PBlood, 1); }},
                    CardUseCase{"神智深渊", 6, "", [](FightCon& f) { EXPECT_EQ(f.PBlood, 0); }},
                    CardUseCase{"神智深渊", 0, "", [](FightCon& f) { EXPECT_EQ(f.PBlood, 0); }},
                    CardUseCase{"眼睛会酸", 3, "", [](FightCon& f) { EXPECT_EQ(f.PBurn, 1); }},
                    CardUseCase{"沉沦深渊", 6, "",
                                [](FightCon& f) { EXPECT_EQ(f.DrawCardLeft.size() + f.DrawCardRight.size(), 1u); }},
                    CardUseCase{"冲破苦难", 1, "束缚", [](FightCon& f) { EXPECT_EQ(f.Enemy[1].Str, 2); }},
                    CardUseCase{"冲破苦难", 1, "连击", [](FightCon& f) { EXPECT_EQ(f.Enemy[1].Str, 3); }}));

TEST_F(EnemiesCardUseTest, TheErodingWorldSometimesPutsCorruptionIntoAHand) {
  StartWith({Pow("侵蚀世界", "用卡时")});
  // The first call uses a single number, because a failed roll asks for no side; the 6 and the 1
  // are therefore left for the second call.
  game_.services.random.Script({5, 6, 1});  // not above 5; above 5, into the left hand
  Fight().EnemyPowDo("用卡时", 9);
  Fight().EnemyPowDo("用卡时", 9);
  EXPECT_EQ(HandNames(), (std::vector<std::string>{"腐化"}));
  EXPECT_TRUE(Fight().Hand("Right").empty());
}

}  // namespace
}  // namespace dw
