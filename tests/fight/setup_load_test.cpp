// Setting up a battle: the slots, the reset of the battle's values, the decks copied in (or the
// story battles' own), and the refresh of the player's and the enemies' displays.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

// This fixture supplies the card and enemy records that setup looks up by name. Tests choose decks
// and saved values, enter a battle, and then read both the battle's fields and the nodes that
// display them. A test that changes a field afterwards calls Fresh for the player or CharFresh for
// the enemies before it reads the display.
class SetupLoadTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    // Besides the three plain cards, the list holds the filler and the cards of the story decks.
    // They need records here so that those battles can deal them.
    for (const char* name : {"甲", "乙", "丙", "呆滞", "抹除留恋", "拒绝疏导", "扔掉药物", "笔记暗示", "全力回忆", "自言自语",
                             "梦中的呼唤", "梦中的她们", "梦中的女孩", "梦中的身影"})
      AddCard(CardRecord(name, "狂想"));
    XEnemyDate nurse = EnemyRecord("护工", 40);
    nurse.Atks = {EnemyAtk("攻击", 3, 2, 0, 0)};
    AddEnemy(nurse);
  }
  // The four numbers are damage, hits, armour and interval, in that order. All are plain ints, so
  // a swapped pair would still compile.
  static EnemyAtkDate EnemyAtk(const std::string& name, int damage, int count, int arm, int interval) {
    EnemyAtkDate atk;
    atk.AtkName = name;
    atk.Damage = damage;
    atk.DamCount = count;
    atk.ArmAdd = arm;
    atk.Interval = interval;
    return atk;
  }
  std::vector<std::string> HandNames(const std::string& side) {
    std::vector<std::string> names;
    for (Card* card : Fight().Hand(side)) names.push_back(card->OriCard.CardName);
    return names;
  }
  // Usable only for a slot that holds an enemy, because the found node is dereferenced unchecked.
  Node& Figure(int slot) { return *Fight().Enemys[static_cast<size_t>(slot)]->Find("EnemyPre"); }
};

TEST_F(SetupLoadTest, ResetsTheBattleAndDealsThreeCardsASide) {
  Res().SaveDate.playerDate.EnergyLeft = 4;
  Res().SaveDate.playerDate.EnergyRight = 2;
  Decks(CardList{"狂想", {"甲", "乙", "丙", "甲", "乙"}}, CardList{"太阳", {}});
  // What a previous battle may have left behind.
  FightCon& fight = Fight();
  // These values are dirtied before entering, so the checks after the command prove a real reset
  // and not just fresh defaults.
  fight.Arm = 9;
  fight.PBurn = fight.PDream = fight.PMeat = 3;
  fight.Excite = 2;
  fight.Special.PlayerRound = 5;
  fight.Special.DreamCost = 9;
  fight.Special.inKillDream = true;
  fight.RoundEffect = {"太阳碎片"};
  fight.DeadCardLeft = {"甲"};
  Call("Control.EnterFight 1/护工/1");

  // The "1" in the command stands for an empty slot, so only the middle one has an enemy.
  EXPECT_EQ(fight.Enemy[0].Name, "");
  EXPECT_EQ(fight.Enemy[2].Name, "");
  // The counter is back at 1, not 0, because entering the battle already begins the first turn.
  EXPECT_EQ(fight.Special.PlayerRound, 1);
  EXPECT_EQ(fight.Special.DreamCost, 6);
  EXPECT_FALSE(fight.Special.inKillDream);
  EXPECT_EQ(fight.Arm, 0);
  // Loops over pointers to members, so one check covers every listed state. Only three of them
  // were given a value above; the others are merely checked to be zero.
  for (int FightCon::*state : {&FightCon::PBurn, &FightCon::PBlood, &FightCon::PPois, &FightCon::PConfuse,
                               &FightCon::PDisabled, &FightCon::PFragile, &FightCon::PDream, &FightCon::PImmune,
                               &FightCon::PEmpathy, &FightCon::PMeat})
    EXPECT_EQ(fight.*state, 0);
  EXPECT_EQ(fight.Excite, 0);
  EXPECT_TRUE(fight.RoundEffect.empty());
  // Energy comes from the saved player values and fills both the current amount and the maximum,
  // separately for each side.
  EXPECT_EQ(fight.EnergyLeft, 4);
  EXPECT_EQ(fight.EnergyLeftMax, 4);
  EXPECT_EQ(fight.EnergyRight, 2);
  EXPECT_EQ(fight.EnergyRightMax, 2);
  EXPECT_TRUE(fight.canUseCard);
  EXPECT_EQ(HandNames("Left").size(), 3u);
  EXPECT_EQ(fight.DrawCardLeft.size(), 2u);  // the deck of five, less three
  // The 甲 left in the discard pile is dropped, not carried over into the new battle.
  EXPECT_TRUE(fight.DeadCardLeft.empty());
  // An empty deck deals the filler, and nothing stays behind in its piles.
  EXPECT_EQ(HandNames("Right"), (std::vector<std::string>{"呆滞", "呆滞", "呆滞"}));
  EXPECT_TRUE(fight.DrawCardRight.empty());
  EXPECT_EQ(fight.LeftName->text, "狂想");
  EXPECT_EQ(fight.RightName->text, "太阳");
  EXPECT_EQ(fight.EnergyLeftText->text, "4/4");
}

// One row names the enemy that brings its own decks and what should replace the player's. The draw
// pile sizes imply the decks: 1 left after three cards means four in all, 4 means seven and 2
// means five.
struct StoryCase {
  const char* boss;
  const char* leftName;
  const char* rightName;
  size_t leftLeft, rightLeft;  // draw pile sizes after the first three cards
  const char* leftCard;        // a card only the story deck has
};

class SetupStoryTest : public SetupLoadTest, public testing::WithParamInterface<StoryCase> {};

TEST_P(SetupStoryTest, StoryBattlesFightWithTheirOwnDecks) {
  const StoryCase& story = GetParam();
  XEnemyDate boss = EnemyRecord(story.boss, 30);
  // An attack of 0 damage and 0 hits gives the enemy an intent without any effect on the values
  // under test.
  boss.Atks = {EnemyAtk("凝视", 0, 0, 0, 0)};
  AddEnemy(boss);
  // The run's decks hold nothing but 甲 and 乙, so either name turning up in a hand below would mean
  // the run's deck was used instead of the story's.
  Decks(CardList{"狂想", {"甲", "甲", "甲", "甲"}}, CardList{"太阳", {"乙"}});
  Fight().DeadCardRight = {"丙"};
  Call(std::string("Control.EnterFight 1/") + story.boss + "/1");
  EXPECT_EQ(Fight().LeftName->text, story.leftName);
  EXPECT_EQ(Fight().RightName->text, story.rightName);
  EXPECT_EQ(Fight().DrawCardLeft.size(), story.leftLeft);
  EXPECT_EQ(Fight().DrawCardRight.size(), story.rightLeft);
  for (const auto& name : HandNames("Left")) EXPECT_NE(name, "甲");
  for (const auto& name : HandNames("Right")) EXPECT_NE(name, "乙");
  EXPECT_TRUE(Fight().DeadCardRight.empty());
  // The opening draw may have taken the sought card, so pile and hand are joined before searching.
  // Looking in just one of them would make the result depend on the random draws.
  std::vector<std::string> left = Fight().DrawCardLeft;
  for (const auto& name : HandNames("Left")) left.push_back(name);
  EXPECT_NE(std::find(left.begin(), left.end(), story.leftCard), left.end());
}

INSTANTIATE_TEST_SUITE_P(Decks, SetupStoryTest,
                         testing::Values(StoryCase{"留恋的一切", "恶意", "恶意", 1, 1, "抹除留恋"},
                                         StoryCase{"模糊的回忆", "挣扎", "呼唤", 4, 2, "全力回忆"},
                                         StoryCase{"记忆碎片", "挣扎", "呼唤", 4, 2, "扔掉药物"}));

TEST_F(SetupLoadTest, TheLifeBarShowsTheShareLost) {
  Res().SaveDate.playerDate.Blood = 37;
  Res().SaveDate.playerDate.MaxBlood = 80;
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
  Call("Control.EnterFight 1/护工/1");
  EXPECT_EQ(Fight().BloodText->text, "37/80");
  // The slider measures lost life in percent: 80 - 37 = 43, and 43 / 80 = 53.75%, which is shown
  // as 54.
  EXPECT_FLOAT_EQ(Fight().Panel->FindPath("PlayerValue/Slider")->value, 54);
}

TEST_F(SetupLoadTest, ConfusionHidesTheNumbersNotTheChanges) {
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
  Call("Control.EnterFight 1/护工/1");
  // The state is set directly, so nothing on screen changes until Fresh runs. Confusion replaces
  // only the texts: Blood is still 50 underneath, and the real numbers return with the first
  // refresh after it ends.
  Fight().PConfuse = 1;
  Fight().Blood = 50;
  Fight().Fresh();
  EXPECT_EQ(Fight().BloodText->text, "????");
  EXPECT_EQ(Fight().EnergyLeftText->text, "???");
  EXPECT_EQ(Fight().EnergyRightText->text, "???");
  EXPECT_EQ(Fight().Blood, 50);
  Fight().PConfuse = 0;
  Fight().Fresh();
  EXPECT_EQ(Fight().BloodText->text, "50/80");
}

TEST_F(SetupLoadTest, PlayerBadgesShowTheirCounters) {
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
  Call("Control.EnterFight 1/护工/1");
  Fight().PBurn = 2;
  Fight().PDream = 7;
  Fight().Special.DreamCost = 8;
  Fight().Str = 3;
  Fight().Excite = -1;
  Fight().Fresh();
  Node& badges = *Fight().BuffPanel;
  EXPECT_TRUE(badges.Find("Burn")->shown);
  // A badge's first child holds the counter's text one level down. The Dream badge has a second
  // child built the same way, which shows the upkeep from DreamCost.
  EXPECT_EQ(badges.Find("Burn")->Child(0)->Child(0)->text, "2");
  // A state whose counter is 0 hides its badge.
  EXPECT_FALSE(badges.Find("Pois")->shown);
  EXPECT_EQ(badges.Find("Dream")->Child(0)->Child(0)->text, "7");
  EXPECT_EQ(badges.Find("Dream")->Child(1)->Child(0)->text, "8");
  // Strength and excitement share one text in that order, and a negative excitement keeps its
  // sign.
  EXPECT_EQ(Fight().StrText->text, "3/-1");
}

// The first five fields are the enemy's input values; the last two are the damage stored in its
// current attack and the full text of its intent.
struct IntentCase {
  int damage, arm, excite, agi;
  bool dizz;
  int shownDamage;
  const char* act;
};

class SetupIntentTest : public SetupLoadTest, public testing::WithParamInterface<IntentCase> {};

TEST_P(SetupIntentTest, TheIntentFollowsTheEnemysValues) {
  const IntentCase& intent = GetParam();
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
  XEnemyDate guard = EnemyRecord("守卫", 30);
  guard.Atks = {EnemyAtk("猛击", intent.damage, 2, intent.arm, 0)};
  AddEnemy(guard);
  Call("Control.EnterFight 1/守卫/1");
  // The values are changed after the enemy has been placed, so its intent was worked out without
  // them. CharFresh has to recompute NowAtk from the base attack for the expected numbers to
  // appear.
  XEnemyDate& enemy = Fight().Enemy[1];
  enemy.Excite = intent.excite;
  enemy.Agi = intent.agi;
  enemy.Dizz = intent.dizz;
  Fight().CharFresh();
  EXPECT_EQ(enemy.NowAtk.Damage, intent.shownDamage);
  EXPECT_EQ(Figure(1).Find("Act")->text, intent.act);
}

// Excitement adds to damage and agility to armour. 3 - 5 = -2 is lifted to 1; an attack of 0
// ignores its +5 and shows just armour 4 + 2 = 6; 5 + 1 and 2 + 1 give both brackets. A stun
// replaces the whole text, while the damage is still worked out as 5.
INSTANTIATE_TEST_SUITE_P(Attacks, SetupIntentTest,
                         testing::Values(IntentCase{3, 0, -5, 0, false, 1, "猛击[1*2]"},   // never below 1
                                         IntentCase{0, 4, 5, 2, false, 0, "猛击[6]"},     // 0 stays 0
                                         IntentCase{5, 2, 1, 1, false, 6, "猛击[6*2][3]"},
                                         IntentCase{5, 0, 0, 0, true, 5, "眩晕"}));

TEST_F(SetupLoadTest, EnemyFiguresShowLifeArmourAndStates) {
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
  Call("Control.EnterFight 1/护工/1");
  XEnemyDate& enemy = Fight().Enemy[1];
  enemy.Blood = 17;
  enemy.Arm = 4;
  enemy.Curse = 3;
  // The remaining count goes to the badge's second number, SpecCount, beside the curse's own count
  // of 3.
  enemy.CureseRemain = 2;
  Fight().CharFresh();
  Node& figure = Figure(1);
  EXPECT_EQ(figure.Find("Name")->text, "护工");
  EXPECT_EQ(figure.Find("Blood")->text, "17/40");
  EXPECT_EQ(figure.Find("Arm")->text, "4");
  Node& curse = *figure.FindPath("BuffPanel/Curse");
  EXPECT_TRUE(curse.shown);
  EXPECT_EQ(curse.FindPath("Count/Text")->text, "3");
  EXPECT_EQ(curse.FindPath("SpecCount/Text")->text, "2");
  EXPECT_FALSE(figure.FindPath("BuffPanel/Pois")->shown);
}

TEST_F(SetupLoadTest, TrainingDisablesTheProps) {
  Res().GlobalDate.isPlayWhat = "训练";
  // The enemies are copied into this second list too, so 护工 can be found in training mode.
  Res().SpeEnemyDate.AllEnemyDate = Res().EnemyDate.AllEnemyDate;
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
  Call("Control.EnterFight 1/护工/1");
  EXPECT_FALSE(Fight().PlayerValue->Find("CheckProp")->interactable);
  EXPECT_EQ(Fight().Enemy[1].Name, "护工");
}

TEST_F(SetupLoadTest, TheRelicListShowsTheRunsRelics) {
  // The test borrows a relic from the loaded content. These assertions stop it before front() is
  // called on an empty list.
  ASSERT_FALSE(Res().AllRelic.empty());
  ASSERT_FALSE(Res().AllRelic.front().AllRelic.empty());
  const RelicDate known = Res().AllRelic.front().AllRelic.front();
  // The saved relics carry nothing but names, so the list has to find the rest of each relic in
  // the content by its name.
  Res().SaveDate.RelicHave = {RelicDate{known.Name, "", "", ""}, RelicDate{"无此造物", "", "", ""}};
  Fight().ShowRelic();
  EXPECT_TRUE(Fight().RelicList->Parent()->shown);
  ASSERT_EQ(Fight().RelicList->ChildCount(), 1u);  // the unknown one is skipped
  Fight().ShowRelic();
  EXPECT_EQ(Fight().RelicList->ChildCount(), 1u);  // shown afresh, not added to
}

}  // namespace
}  // namespace dw
