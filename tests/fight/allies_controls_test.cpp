// The controls of the allies, the weather and the props call operations the screen has.
#include <gtest/gtest.h>

#include "tests/fight/allies_fixture.hpp"

namespace dw {
namespace {

class AlliesControlsTest : public testing_support::AlliesFixture {};

TEST_F(AlliesControlsTest, EveryBoundControlCallsAKnownOperation) {
  for (const char* path : {"Allys/Ally0", "Allys/Ally1", "WeatherTran", "OtherDes/UseWeather", "PlayerValue/CheckProp",
                           "PropTran/PropLeft/Use", "PropTran/PropRight/Use"}) {
    const Node& control = At(path);
    std::string error;
    EXPECT_FALSE(control.binding.empty()) << path;
    EXPECT_TRUE(Screen().operations.Valid(control.binding, error)) << path << ": " << error;
  }
}

TEST_F(AlliesControlsTest, ABadSlotOrSideIsIgnored) {
  Call("FightCon.CheckAlly x");
  Call("FightCon.CheckAlly 7");
  EXPECT_FALSE(At("OtherDes").shown);
  Call("FightCon.UseProp Middle");
  EXPECT_EQ(Res().SaveDate.LeftPropCD, 0);
}

}  // namespace
}  // namespace dw
