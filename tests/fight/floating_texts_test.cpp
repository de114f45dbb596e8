// Floating texts stand where they can be read: a burst at one place stacks into lanes that never
// cover one another nor the place's life number, and nothing of a turn is still up, or still to
// come, when the next turn's hand is dealt.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "engine/utf8.hpp"
#include "game/fight/floating_texts.hpp"
#include "tests/fight/box_overlap.hpp"
#include "tests/fight/turns_fixture.hpp"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60;

using testing_support::Overlap;

class FloatingTextsTest : public testing_support::TurnsFixture {
 protected:
  void SetUp() override {
    TurnsFixture::SetUp();
    Start("靶子/靶子/靶子");
    for (XEnemyDate& enemy : Fight().Enemy) enemy.EffectDate.clear();
  }

  // The place a target names, and the life number its texts must leave clear.
  Node* PlaceOf(const std::string& target) { return Fight().Place(target); }
  Box LifeOf(const std::string& target) {
    if (target == "Player") return PlaceNode(*Fight().BloodText);
    const Node* life = PlaceOf(target)->FindDeep("Blood");
    EXPECT_NE(life, nullptr);
    return life ? PlaceNode(*life) : Box{};
  }
  static std::string Text(int i) { return "文字" + std::to_string(i); }
  void Queue(const std::string& target, int count) {
    for (int i = 0; i < count; ++i) {
      if (target == "Player") {
        Fight().AddPEffect(Text(i));
      } else {
        Fight().AddEffect(target.back() - '0', Text(i), nullptr);
      }
    }
  }
  // The floating texts up at a place now, by their text.
  std::map<std::string, Box> Up(const std::string& target) {
    std::map<std::string, Box> up;
    for (const auto& child : PlaceOf(target)->Children())
      if (child->name == "EffectPre" && child->shown) up[child->Child(0)->Child(0)->text] = PlaceNode(*child);
    return up;
  }
  // Every text up now stands clear of the others and of the life number.
  void ExpectReadable(const std::string& target) {
    const std::map<std::string, Box> up = Up(target);
    const Box life = LifeOf(target);
    for (auto a = up.begin(); a != up.end(); ++a) {
      EXPECT_FALSE(Overlap(a->second, life)) << a->first << " over the life number";
      for (auto b = std::next(a); b != up.end(); ++b)
        EXPECT_FALSE(Overlap(a->second, b->second)) << a->first << " on " << b->first;
    }
  }
};

const struct Burst {
  const char* target;
  int count;
} kBursts[] = {
    {"Enemy1", 1}, {"Enemy1", 3}, {"Enemy1", 8}, {"Enemy0", 3}, {"Enemy2", 8}, {"Player", 1}, {"Player", 3}, {"Player", 8},
    {"Enemy1", 12}, {"Player", 12},  // more than the phase has time for
};

TEST_F(FloatingTextsTest, AQueuedBurstAtTheTurnsEndIsReadableAndGoneByTheNextHand) {
  for (const Burst& burst : kBursts) {
    SCOPED_TRACE(std::string(burst.target) + " x" + std::to_string(burst.count));
    SetUp();
    FightCon& fight = Fight();
    const int round = fight.Special.PlayerRound;
    EndTurn();
    fight.PEffectWait.clear();  // the turn's end queued nothing of this test
    Queue(burst.target, burst.count);
    std::map<std::string, int> seen;
    while (fight.Special.PlayerRound == round) {
      Frame(kFrame);
      ExpectReadable(burst.target);
      for (const auto& [text, box] : Up(burst.target)) ++seen[text];
    }
    EXPECT_FALSE(seen.empty());
    for (const char* place : {"Enemy0", "Enemy1", "Enemy2", "Player"}) EXPECT_TRUE(Up(place).empty()) << place;
    // What was still waiting at the deal never shows in the new turn.
    const size_t shown = seen.size();
    for (int frame = 0; frame < 180; ++frame) {
      Frame(kFrame);
      for (const auto& [text, box] : Up(burst.target)) ++seen[text];
    }
    EXPECT_EQ(seen.size(), shown);
    EXPECT_TRUE(fight.Enemy[1].EffectDate.empty() && fight.PEffectWait.empty());
  }
}

TEST_F(FloatingTextsTest, ANewBattleShowsItsTextsWhateverTheLastOneLeftQueued) {
  FightCon& fight = Fight();
  const int round = fight.Special.PlayerRound;
  EndTurn();
  Queue("Enemy1", 12);
  while (fight.Special.PlayerRound == round) Frame(kFrame);
  ASSERT_FALSE(fight.Enemy[1].EffectDate.empty());  // still queued at the deal
  Start("靶子/靶子/靶子");                           // the battle is over before the pump took them
  fight.AddEffect(1, Text(0), nullptr);
  Frame(0.35);
  EXPECT_EQ(Up("Enemy1").count(Text(0)), 1u);
}

TEST_F(FloatingTextsTest, TextsShownAtOnceFanOutAndTheNewestIsAlwaysUp) {
  for (const Burst& burst : kBursts) {
    SCOPED_TRACE(std::string(burst.target) + " x" + std::to_string(burst.count));
    SetUp();
    for (int i = 0; i < burst.count; ++i) {
      Fight().CreatEffect(Text(i), burst.target);
      EXPECT_EQ(Up(burst.target).count(Text(i)), 1u);
    }
    EXPECT_GE(Up(burst.target).size(), std::min(burst.count, 4));
    ExpectReadable(burst.target);
  }
}

TEST_F(FloatingTextsTest, AThrownObjectsTextJoinsItsTargetsLanes) {
  FightCon& fight = Fight();
  fight.CreatEffect("先到", "Enemy1");
  fight.ThrowObj("Bullet", "Enemy1", "-4");
  Frame(1);
  EXPECT_EQ(Up("Enemy1").count("-4"), 1u);
  EXPECT_EQ(fight.Timely->Find("EffectPre"), nullptr);
  fight.CreatEffect("又来", "Enemy1");
  ExpectReadable("Enemy1");
}

TEST_F(FloatingTextsTest, AnEmptyTextShowsNothing) {
  Fight().CreatEffect("", "Enemy1");
  Fight().CreatEffect("", "Player");
  EXPECT_TRUE(Up("Enemy1").empty());
  EXPECT_TRUE(Up("Player").empty());
}

// The reactions float relic and gift names over the player: each stands whole on one line, inside
// its chip (a wide character takes at most an em).
TEST_F(FloatingTextsTest, EveryRelicAndGiftNameFloatsWhole) {
  std::vector<std::string> names;
  for (const RelicType& group : Res().AllRelic)
    for (const RelicDate& relic : group.AllRelic) names.push_back(relic.Name);
  for (const GiftDate& gift : Res().AllGiftDate) names.push_back(gift.Name);
  ASSERT_GT(names.size(), 10u);
  for (const std::string& name : names) {
    Fight().CreatEffect(name, "Player");
    const Node* made = Fight().PlayEffectPos->Children().back().get();
    const Node& body = *made->Child(0);
    const float needed = body.Child(0)->fontSize * static_cast<float>(utf8::Length(name));
    EXPECT_LE(needed, body.Child(0)->rect.w) << name;
    EXPECT_LE(needed, body.rect.w) << name;
  }
}

// The bands and their lanes, for texts of the template's height.
TEST(FloatingTextLanes, FillTheBandFromItsMiddleWithoutTouching) {
  const struct {
    TextArea area;
    size_t lanes;
  } cases[] = {{{-100, 177}, 5}, {{-25, 70}, 1}, {{-125, 140}, 5}, {{0, 0}, 1}, {{-24, 24}, 1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(std::to_string(test.area.bottom) + ".." + std::to_string(test.area.top));
    const std::vector<float> lanes = Lanes(test.area, 48);
    ASSERT_EQ(lanes.size(), test.lanes);
    const float middle = (test.area.bottom + test.area.top) / 2;
    for (size_t i = 0; i < lanes.size(); ++i) {
      if (test.area.top - test.area.bottom >= 48) {
        EXPECT_GE(lanes[i] - 24, test.area.bottom);
        EXPECT_LE(lanes[i] + 24, test.area.top);
      }
      if (i == 0) continue;
      EXPECT_LE(std::abs(lanes[i - 1] - middle), std::abs(lanes[i] - middle));
      for (size_t j = 0; j < i; ++j) EXPECT_GE(std::abs(lanes[i] - lanes[j]), 48);
    }
  }
}

}  // namespace
}  // namespace dw
