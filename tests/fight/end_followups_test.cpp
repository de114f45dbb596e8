// What follows the victory over a story boss: its dialogue, the rest in the ward before it, and the
// extras some of them bring.
#include <gtest/gtest.h>

#include "tests/fight/end_fixture.hpp"

namespace dw {
namespace {

// Each test wins against a named boss and looks at what opens next: a dialogue, a hub or a
// tutorial panel. One-line dialogues replace the real ones beforehand, so the name on show tells
// which was chosen. `WinAgainst` can be repeated within a test because `Start` clears the rest
// flag and hides the ward each time.
class EndFollowUpsTest : public testing_support::EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    Dialogues({"击败猎杀者", "击败太阳", "击败石俑", "击败某公务员", "击败朽坏", "击败梦魇", "击败识海", "击败老爷子",
               "击败入侵者", "梦境的囚笼", "击败受蚀的女孩", "击败空间枢纽", "击败异构体", "击败重组协议",
               "击败留恋的一切", "击败初神"});
  }
  void WinAgainst(const std::string& boss) {
    Start(boss, true);
    // Calls the victory directly, so no frames have to pass between the boss's fall and its
    // follow-up.
    Call("FightCon.Victory");
  }
};

TEST_F(EndFollowUpsTest, EachStoryBossOpensItsDialogueAfterARestWhereItHasOne) {
  struct Case {
    const char* boss;
    const char* dialogue;
    bool rest;
  } const cases[] = {
      {"猎杀者", "击败猎杀者", false},     {"笼中的太阳", "击败太阳", true},   {"将马俑", "击败石俑", false},
      {"某公务员", "击败某公务员", true},  {"朽坏魔女", "击败朽坏", true},     {"梦魇", "击败梦魇", false},
      {"识海", "击败识海", true},          {"老爷子", "击败老爷子", false},    {"受缚的女孩", "击败识海", true},
      {"青叁", "击败入侵者", false},       {"剑盾魔女", "击败入侵者", false},  {"战争魔女", "击败入侵者", false},
      {"失去的抉择", "梦境的囚笼", false}, {"命运魔女", "梦境的囚笼", false},  {"受污染的女孩", "击败受蚀的女孩", true},
      {"内核", "击败重组协议", false},     {"不定形体", "击败重组协议", false}, {"留恋的一切", "击败留恋的一切", false},
      {"初神残识", "击败初神", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    // Closed before each win, or the previous boss's dialogue could pass for this one's.
    Con().Dia->Panel->shown = false;
    WinAgainst(c.boss);
    EXPECT_EQ(DialogueOnShow(), c.dialogue);
    EXPECT_EQ(Res().SaveDate.isHouseRest, c.rest);
    EXPECT_EQ(HubOnShow(), c.rest ? "SickHouse" : "");
  }
}

TEST_F(EndFollowUpsTest, NamesCloseToAStoryBossOpenNothing) {
  // The death screen's spelling of the stone general, and the lost choice's other name.
  for (const char* boss : {"将俑", "未做出的选择", "初升之日", "识海之主"}) {
    SCOPED_TRACE(boss);
    Con().Dia->Panel->shown = false;
    WinAgainst(boss);
    EXPECT_EQ(DialogueOnShow(), "");
    EXPECT_FALSE(Res().SaveDate.isHouseRest);
  }
}

TEST_F(EndFollowUpsTest, TheTwistedThingOpensTheDiceBoardsTutorial) {
  Node& tutorial = *Canvas().FindPath("JumpPanel/TeachPanel");
  // Hidden first, so that finding it shown can be credited to the win.
  tutorial.shown = false;
  WinAgainst("扭曲之物");
  EXPECT_TRUE(tutorial.shown);
  EXPECT_EQ(DialogueOnShow(), "");
}

TEST_F(EndFollowUpsTest, TheDreamsPrisonHidesTheBattle) {
  for (const char* boss : {"失去的抉择", "命运魔女"}) {
    SCOPED_TRACE(boss);
    WinAgainst(boss);
    EXPECT_FALSE(Fight().Panel->shown);
  }
  // An ordinary story boss is the counterexample: its battle panel stays on show after the win.
  WinAgainst("猎杀者");
  EXPECT_TRUE(Fight().Panel->shown);
}

TEST_F(EndFollowUpsTest, TheTaintedGirlHealsTheRunFully) {
  WinAgainst("受污染的女孩");
  // Victory writes the battle's life back to the run, so this second win would leave 5 there
  // unless the healing came on top of it.
  Fight().Blood = 5;
  Call("FightCon.Victory");
  const PlayerDate& player = Res().SaveDate.playerDate;
  EXPECT_EQ(player.Blood, player.MaxBlood);
}

TEST_F(EndFollowUpsTest, TheCorridorsGuardiansSendThePlayerToTheMaliceHub) {
  for (const char* boss : {"空间枢纽", "异构体"}) {
    SCOPED_TRACE(boss);
    WinAgainst(boss);
    // Here the hub is "Malice", not the ward's "SickHouse", and a dialogue still opens over it.
    EXPECT_EQ(HubOnShow(), "Malice");
    EXPECT_NE(DialogueOnShow(), "");
  }
}

TEST_F(EndFollowUpsTest, TheFirstGodsRemnantLeavesItsLifeAtTwoThousand) {
  // Starts far from 2000, so the result shows that the value is set outright.
  Res().GlobalDate.GodBlood = 100;
  WinAgainst("初神残识");
  EXPECT_EQ(Res().GlobalDate.GodBlood, 2000);
}

}  // namespace
}  // namespace dw
