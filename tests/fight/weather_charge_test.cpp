// The weather: its description with the turns left to its charge, the charge and the periodic
// entries at a turn's start, and its use.
#include <gtest/gtest.h>

#include "tests/fight/allies_fixture.hpp"

namespace dw {
namespace {

// Replaces the battle's weather with a known one and drives its functions directly, setting
// PlayerRound by hand instead of playing turns. WeatherRoundEffect sets CanUse on a charging round
// and applies the periodic entries. ChechWeather rewrites the description and shows the use button
// according to that flag, and WeatherUse applies the use entry.
class WeatherChargeTest : public testing_support::AlliesFixture {
 protected:
  void SetUp() override {
    AlliesFixture::SetUp();
    PlainPlayer();
    WeatherDate& weather = Fight().Weather;
    weather = WeatherDate{};
    weather.WeatherName = "暴雨";
    weather.Charge = 3;
    weather.Effect = {WeatherEffectDate{"使用", "增加力量02", "减少生命10", "", "雨灵"},
                      WeatherEffectDate{"每2回合", "增加敏捷01", "", "", ""}};
    AddAlly(AllyRecord("雨灵", 4, 0));
  }
  std::string Des() { return At("OtherDes/Des").text; }
};

TEST_F(WeatherChargeTest, TheWeatherControlIsLabelledWithTheShippedWeather) {
  // Read from the content because SetUp has already overwritten the battle's own weather; the
  // label still carries the earlier name.
  const std::string shipped = Fight().Con.links.services.content.Battle.Weather.WeatherName;
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(At("WeatherTran/Text").text, "当前环境[" + shipped + "]");
}

TEST_F(WeatherChargeTest, TheDescriptionCountsTheTurnsToTheCharge) {
  FightCon& fight = Fight();
  // Charges fall on multiples of 3, so round 4 is 2 turns away from round 6. On round 3 itself the
  // count already points to the next charge, 3 turns on.
  fight.Special.PlayerRound = 4;
  ASSERT_TRUE(Click("WeatherTran"));
  EXPECT_EQ(Des(),
            "当前环境[暴雨]\n[2]回合后充能\n\n[环境效果]"
            "\n----------\n[使用]\n对玩家增加力量2点\n对主要敌人减少生命10点\n[召唤]雨灵"
            "\n----------\n[每2回合]\n对玩家增加敏捷1点");
  EXPECT_FALSE(At("OtherDes/UseWeather").shown);
  fight.Special.PlayerRound = 3;
  fight.ChechWeather();
  EXPECT_NE(Des().find("\n[3]回合后充能"), std::string::npos);
  fight.Weather = WeatherDate{"宁静", "", true, 0, false, false, {}};
  fight.ChechWeather();
  EXPECT_EQ(Des(), "当前环境[宁静]\n\n[环境效果]\n无特殊环境效果");
}

TEST_F(WeatherChargeTest, TheTurnStartChargesAndFiresThePeriodicEntries) {
  FightCon& fight = Fight();
  std::vector<int> charged, agility;
  for (int round = 1; round <= 6; ++round) {
    fight.Special.PlayerRound = round;
    // Cleared before every call so that a charge from an earlier round is not recorded again.
    fight.Weather.CanUse = false;
    fight.WeatherRoundEffect();
    if (fight.Weather.CanUse) charged.push_back(round);
    agility.push_back(fight.Agi);
  }
  EXPECT_EQ(charged, (std::vector<int>{3, 6}));
  EXPECT_EQ(agility, (std::vector<int>{0, 1, 1, 2, 2, 3}));
  const auto triggers = At("WeatherTran").Triggers();
  EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "isMage"), 2);
  EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "isArm"), 3);
  EXPECT_EQ(fight.Str, 0);  // the use entry waits for the use
}

TEST_F(WeatherChargeTest, TheChargedWeatherIsUsedThroughItsControl) {
  FightCon& fight = Fight();
  // Round 3 charges the weather but is not a multiple of 2, so the periodic agility stays out of
  // the later checks.
  fight.Special.PlayerRound = 3;
  fight.WeatherRoundEffect();
  fight.ChechWeather();
  ASSERT_TRUE(At("OtherDes/UseWeather").shown);
  ASSERT_TRUE(Click("OtherDes/UseWeather"));
  EXPECT_FALSE(fight.Weather.CanUse);
  EXPECT_FALSE(At("OtherDes/UseWeather").shown);
  EXPECT_EQ(fight.Str, 2);
  EXPECT_EQ(fight.Enemy[1].Blood, 90);
  EXPECT_EQ(fight.Ally[0].Name, "雨灵");
  EXPECT_EQ(fight.Agi, 0);  // periodic entries take no part in the use
  // The use itself does not test the charge: only the control does.
  fight.WeatherUse();
  // CanUse is already false here, yet strength rises by another 2 and a second ally takes the next
  // slot.
  EXPECT_EQ(fight.Str, 4);
  EXPECT_EQ(fight.Ally[1].Name, "雨灵");
}

}  // namespace
}  // namespace dw
