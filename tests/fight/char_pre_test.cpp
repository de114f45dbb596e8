// A combatant's figure: it finds its texts, and releasing it hides the description panel.
#include <gtest/gtest.h>

#include "game/fight/char_pre.hpp"
#include "game/picks/view_object.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

class CharPreTest : public testing_support::FightFixture {};

TEST_F(CharPreTest, AFigureFindsItsTextsAndItsReleaseHidesTheDescription) {
  Node& figure = Fight().Enemys[1]->Add("Figure");
  for (const char* part : {"Blood", "Name", "Act"}) figure.Add(part);
  CharPre& pre = AttachTo<CharPre>(figure, Fight());
  EXPECT_EQ(pre.Blood, figure.Find("Blood"));
  EXPECT_EQ(pre.Name, figure.Find("Name"));
  EXPECT_EQ(pre.Act, figure.Find("Act"));
  EXPECT_EQ(pre.Arm, nullptr);
  Fight().CharDes->shown = true;
  figure.onRelease();
  EXPECT_FALSE(Fight().CharDes->shown);
  EXPECT_TRUE(figure.onPress);
}

}  // namespace
}  // namespace dw
