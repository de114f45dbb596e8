// What a resting pointer learns in battle of an enemy's intent, the enemy, the energies, the
// characters and the weather: texts with the numbers of the moment, and the figures and readouts
// of a real battle that show them.
#include "game/fight/fight_tips.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/picks/glossary.hpp"
#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

// Builds an intent with only its name, damage and hit count set; a count of 1 is the case whose
// tip leaves the number of hits out.
EnemyAtkDate Attack(const char* name, int damage, int count = 1) {
  EnemyAtkDate atk;
  atk.AtkName = name;
  atk.Damage = damage;
  atk.DamCount = count;
  return atk;
}

struct IntentCase {
  const char* name;
  EnemyAtkDate atk;
  bool dizzy;
  std::string tip;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntentCase; a failure then prints the case's name instead of the struct's raw bytes.
void PrintTo(const IntentCase& test, std::ostream* out) { *out << test.name; }

IntentCase With(const char* name, EnemyAtkDate atk, std::string tip, bool dizzy = false) {
  return {name, std::move(atk), dizzy, std::move(tip)};
}

// The record comes in by value, so the change touches only this copy. The plain function pointer
// accepts lambdas without captures.
EnemyAtkDate Changed(EnemyAtkDate atk, void (*change)(EnemyAtkDate&)) {
  change(atk);
  return atk;
}

class IntentTipTest : public testing::TestWithParam<IntentCase> {};

TEST_P(IntentTipTest, TheIntentSaysWhatTheEnemyWillDoWithItsNumber) {
  XEnemyDate enemy;
  enemy.Name = "护工";
  enemy.NowAtk = GetParam().atk;
  enemy.Dizz = GetParam().dizzy;
  EXPECT_EQ(IntentTip(enemy), GetParam().tip);
}

// The tip has one line per effect, under a bracketed attack name that is dropped when it merely
// repeats the line's label, as for 攻击 and 防御. SuckBlood is a percentage of the damage: 50 of 10
// heals 5. A number written 03 reads as 3. Dizziness replaces the whole intent, and an empty
// record gives an empty text. Case names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Intents, IntentTipTest,
    testing::Values(
        With("OneHit", Attack("攻击", 12), "攻击：造成12点伤害"),
        With("NamedHit", Attack("撕咬", 12), "[撕咬]\n攻击：造成12点伤害"),
        With("ThreeHits", Attack("连击", 4, 3), "[连击]\n攻击：造成4点伤害，共3次"),
        With("HitThatHeals", Changed(Attack("吸血", 10), [](EnemyAtkDate& a) { a.SuckBlood = 50; }),
             "[吸血]\n攻击：造成10点伤害，每次回复5点生命"),
        With("Armour", Changed(Attack("防御", 0), [](EnemyAtkDate& a) { a.ArmAdd = 8; }), "防御：获得8点护甲"),
        With("HitAndArmour", Changed(Attack("盾击", 6), [](EnemyAtkDate& a) { a.ArmAdd = 5; }),
             "[盾击]\n攻击：造成6点伤害\n防御：获得5点护甲"),
        With("StateOnThePlayer", Changed(Attack("毒牙", 9), [](EnemyAtkDate& a) { a.PValueCon = "增加中毒2"; }),
             "[毒牙]\n攻击：造成9点伤害\n施加：2层中毒\n" + StateLine("中毒", StateHolder::Player)),
        With("LowersThePlayer", Changed(Attack("威吓", 0), [](EnemyAtkDate& a) { a.PValueCon = "减少力量1"; }),
             "[威吓]\n削弱：你的力量-1"),
        With("Strengthens", Changed(Attack("蓄力", 0), [](EnemyAtkDate& a) { a.ValueCon = "增加力量03"; }),
             "[蓄力]\n强化：自身力量+3"),
        With("Summons", Changed(Attack("呼唤", 0), [](EnemyAtkDate& a) { a.Summon = "蠕行者"; }), "[呼唤]\n召唤：蠕行者"),
        With("CardsIntoThePiles", Changed(Attack("污染", 0), [](EnemyAtkDate& a) { a.CardStore = {"呆滞", "呆滞"}; }),
             "[污染]\n塞牌：将呆滞、呆滞放入你的抽牌库"),
        With("Dizzy", Attack("攻击", 12), StateLine("眩晕", StateHolder::Enemy), true),
        With("Nothing", EnemyAtkDate{}, "")),
    [](const testing::TestParamInfo<IntentCase>& param) { return std::string(param.param.name); });

// Attributes at zero are left out, as the first two texts show. Str 2 and Excite 1 are summed into
// 力量+3, a negative value keeps its sign, and the dizzy state is listed without a count.
TEST(EnemyTipTest, TheEnemySaysItsNameLifeArmourAttributesAndStates) {
  XEnemyDate enemy;
  enemy.Name = "护工";
  enemy.MaxBlood = 40;
  enemy.Blood = 31;
  EXPECT_EQ(EnemyTip(enemy, false), "护工\n生命 31/40");
  EXPECT_EQ(EnemyTip(enemy, true), "护工（主要敌人，击倒它即可获胜）\n生命 31/40");
  enemy.Arm = 6;
  enemy.Str = 2;
  enemy.Excite = 1;
  enemy.Agi = -1;
  enemy.Pois = 4;
  enemy.Weak = 1;
  enemy.Dizz = true;
  EXPECT_EQ(EnemyTip(enemy, false), "护工\n生命 31/40　护甲 6　力量+3　敏捷-1\n状态：眩晕、中毒4、弱点1");
  EXPECT_EQ(EnemyTip(XEnemyDate{}, true), "") << "an empty slot explains nothing";
}

TEST(EnergyTipTest, TheEnergySaysWhoseItIsWhatIsLeftAndThatItRefills) {
  EXPECT_EQ(EnergyTip("左", "狂想", 2, 3, false), "[能量]左侧狂想的能量，剩余2/3\n打出左侧的卡牌时消耗，每回合开始时回满");
  EXPECT_EQ(EnergyTip("右", "太阳", 2, 3, true), "[能量]右侧太阳的能量，迷惑中看不清还剩多少\n打出右侧的卡牌时消耗，每回合开始时回满");
}

// The countdown is the charge less the current round: 3 - 1 = 2. Entries with the same trigger
// share one line, so both 使用 entries are joined there, while the third gets its own.
TEST(WeatherTipTest, TheWeatherSaysItsChargeAndWhatEachEntryDoes) {
  WeatherDate weather;
  weather.WeatherName = "梦海潮汐";
  weather.Charge = 3;
  weather.Effect = {{"使用", "增加护甲10", "", "", ""}, {"使用", "", "", "增加两侧的能量", ""},
                    {"每3回合", "增加启迪01", "减少力量2", "", "蠕行者"}};
  EXPECT_EQ(WeatherTip(weather, 1),
            "[环境]梦海潮汐\n2回合后充能\n使用时：你的护甲+10、增加两侧的能量\n"
            "每3回合：你的启迪+1、主要敌人的力量-2、召唤蠕行者");
  // Once the weather can be used, that replaces the countdown.
  weather.CanUse = true;
  weather.Effect.clear();
  weather.isNoEffect = true;
  EXPECT_EQ(WeatherTip(weather, 3), "[环境]梦海潮汐\n已充能，点击后可使用\n无特殊环境效果");
}

// ---- In a battle ----

class BattleTipsTest : public testing_support::CardFixture {
 protected:
  // The tip is a function run at each call, so the text shows the state of that moment. The marker
  // keeps a missing node or tip apart from a tip that is empty.
  static std::string TipOf(const Node* node) { return node && node->tip ? node->tip() : "<no tip>"; }
  Node& Figure() { return *Fight().Enemys[1]->Find("EnemyPre"); }
};

TEST_F(BattleTipsTest, TheIntentAndTheFigureFollowTheEnemyAsItChanges) {
  Start({});
  XEnemyDate& enemy = Fight().Enemy[1];
  enemy.Atks = {Attack("重击", 5)};
  enemy.NowAtk = enemy.Atks[0];
  Fight().CharFresh();
  Node* act = Figure().Find("Act");
  EXPECT_EQ(TipOf(act), "[重击]\n攻击：造成5点伤害");
  // Strength adds to each hit's damage: 5 + 3 = 8.
  enemy.Str = 3;
  Fight().CharFresh();
  EXPECT_EQ(TipOf(act), "[重击]\n攻击：造成8点伤害") << "the live number, as the intent's text shows it";
  EXPECT_EQ(TipOf(act->Find("Atk")), "<no tip>") << "the badge is explained by its intent";
  EXPECT_EQ(TipOf(&Figure()), EnemyTip(enemy, true));
  // No CharFresh follows, because the figure's tip reads the enemy's record when it is asked for.
  enemy.Blood = 12;
  EXPECT_NE(TipOf(&Figure()).find("生命 12/40"), std::string::npos);
}

TEST_F(BattleTipsTest, EachSidesEnergyAndNameTagAndTheWeatherExplainThemselves) {
  Start({});
  FightCon& f = Fight();
  // Set without a refresh: the energy tips must read the live value, and later the live confusion.
  f.EnergyLeft = 1;
  EXPECT_EQ(TipOf(f.EnergyLeftText->Parent()), EnergyTip("左", "狂想", 1, f.EnergyLeftMax, false));
  EXPECT_EQ(TipOf(f.EnergyRightText->Parent()), EnergyTip("右", "太阳", 3, f.EnergyRightMax, false));
  f.PConfuse = 1;
  EXPECT_EQ(TipOf(f.EnergyLeftText->Parent()), EnergyTip("左", "狂想", 1, f.EnergyLeftMax, true));
  EXPECT_EQ(TipOf(f.LeftName), CharacterTip("左", "狂想"));
  EXPECT_EQ(TipOf(f.RightName), "[太阳]右侧的角色\n右侧手牌是其卡牌，打出时消耗右侧能量");
  EXPECT_EQ(TipOf(f.WeatherTran), WeatherTip(f.Weather, f.Special.PlayerRound));
  // Searching backwards from position 0 can match only at the start, so this pins how the text
  // begins, which comparing it with WeatherTip's own result does not.
  EXPECT_EQ(TipOf(f.WeatherTran).rfind("[环境]" + f.Weather.WeatherName, 0), 0u);
}

}  // namespace
}  // namespace dw
