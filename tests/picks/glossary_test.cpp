// The glossary: the lines of the keywords a text holds, in the table's order, and the lines of the
// states, which for burning and poison differ on the player.
#include "game/picks/glossary.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

constexpr const char* kStrength = "[力量]每点力量提升5%的伤害";
constexpr const char* kExhaust = "[消耗]使用后移除卡牌";

struct TipCase {
  const char* text;
  DreamUpkeep upkeep;
  std::string tip;
};

class KeywordTipTest : public testing::TestWithParam<TipCase> {};

TEST_P(KeywordTipTest, GivesTheLinesOfTheKeywordsInTheTableOrder) {
  EXPECT_EQ(KeywordTip(GetParam().text, GetParam().upkeep), GetParam().tip);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeywordTipTest,
    testing::Values(
        // The order is the table's, not the text's; a keyword named twice is one line.
        TipCase{"消耗本卡，获得力量，再获得力量", std::nullopt, std::string(kStrength) + "\n" + kExhaust},
        TipCase{"造成[6]点伤害2次", std::nullopt, ""},
        // In battle the woven layers' line names the upkeep now; elsewhere it is told in general.
        TipCase{"获得3层编织", 7, "[编织]进入噩梦后每回合消耗7层"},
        TipCase{"获得3层编织", std::nullopt, "[编织]进入噩梦后每回合消耗若干层，且每回合多消耗1层，耗尽时离开噩梦"},
        // The states the battle lays, as the afflictions and the enemies' conditions name them.
        TipCase{"抽到时，流血[2]层", std::nullopt, "[流血]卡牌生效时受到层数伤害，随后层数+1，回合结束时清除"},
        TipCase{"若有敌人处于[眩晕]状态", std::nullopt, "[眩晕]跳过本回合的行动"},
        // A text speaks of the burning it lays on an enemy.
        TipCase{"使目标燃烧[3]", std::nullopt, "[燃烧]回合结束时造成层数伤害，持续2回合，每次施加时刷新持续时间"},
        TipCase{"属性转化", std::nullopt, "[转化]将力量与敏捷中的较多属性转化为较少属性"}));

TEST(StateLineTest, BurningAndPoisonWorkOnThePlayerOtherwiseThanOnAnEnemy) {
  for (const char* state : {"燃烧", "中毒"}) {
    const std::string onPlayer = StateLine(state, StateHolder::Player), onEnemy = StateLine(state, StateHolder::Enemy);
    EXPECT_NE(onPlayer, onEnemy) << state;
    for (const std::string& line : {onPlayer, onEnemy}) EXPECT_EQ(line.rfind(std::string("[") + state + "]", 0), 0u) << line;
    EXPECT_EQ(onEnemy, KeywordTip(state)) << "a text reads the enemy's line";
  }
  EXPECT_EQ(StateLine("中毒", StateHolder::Player), "[中毒]回合结束时受到层数伤害，随后减少1层");
}

TEST(StateLineTest, OtherStatesReadAlikeOnBothAndAnUnknownWordHasNoLine) {
  for (const char* state : {"流血", "迷惑", "残废", "脆弱", "共感", "反击", "坚甲", "免疫", "迷茫"})
    EXPECT_EQ(StateLine(state, StateHolder::Player), StateLine(state, StateHolder::Enemy)) << state;
  EXPECT_EQ(StateLine("编织", StateHolder::Player, 9), "[编织]进入噩梦后每回合消耗9层");
  EXPECT_EQ(StateLine("护甲", StateHolder::Player), "");
  EXPECT_EQ(StateLine("", StateHolder::Enemy), "");
}

}  // namespace
}  // namespace dw
