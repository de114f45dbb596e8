// The presentation pump: every 0.3 s of the battle screen's clock it shows the first record queued
// at each enemy slot and the first queued at the player, so a burst of texts appears one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "tests/fight/turns_fixture.hpp"

namespace dw {
namespace {

class TurnsPumpTest : public testing_support::TurnsFixture {
 protected:
  void SetUp() override {
    TurnsFixture::SetUp();
    Start("1/靶子/1");
    for (XEnemyDate& enemy : Fight().Enemy) enemy.EffectDate.clear();
    // Half a period before the next call of the pump, which runs every 0.3 s from the screen's start.
    const double now = Screen().clock.Now();
    Frame((std::floor(now / kPeriod + 1e-6) + 1) * kPeriod - now - kPeriod / 2);
    Hits(Fight().Enemys[1]->TakeTriggers());
  }
  static constexpr double kPeriod = 0.3;

  // The floating texts shown under a node, in tree order.
  static void Texts(const Node& node, std::vector<std::string>& out) {
    if (!node.text.empty()) out.push_back(node.text);
    for (const auto& child : node.Children()) Texts(*child, out);
  }
  std::vector<std::string> Shown(const Node* place) {
    std::vector<std::string> out;
    if (place) Texts(*place, out);
    return out;
  }
  static int Hits(const std::vector<std::string>& triggers) {
    return static_cast<int>(std::count(triggers.begin(), triggers.end(), "wasAtk"));
  }
};

TEST_F(TurnsPumpTest, QueuedTextsAppearOneAtATimePerPlace) {
  FightCon& fight = Fight();
  Node* enemy = fight.Enemys[1];
  fight.AddEffect(1, "-5", nullptr);
  fight.AddEffect(1, "[护甲]3", nullptr);
  fight.AddEffect(1, "-7", nullptr);
  fight.AddPEffect("共感");
  fight.AddPEffect("百毒不侵");
  EXPECT_EQ(fight.Enemy[1].EffectDate.size(), 3u);
  EXPECT_EQ(fight.Enemy[1].EffectDate.front().Pos.x, enemy->rect.x);

  const struct {
    size_t enemyLeft, playerLeft;
    const char* enemyText;
    const char* playerText;
    int hits;
  } calls[] = {
      {2, 1, "-5", "共感", 1},
      {1, 0, "[护甲]3", "百毒不侵", 0},  // only a loss shakes the enemy
      {0, 0, "-7", nullptr, 1},
  };
  size_t playerShown = Shown(fight.PlayEffectPos).size();
  for (const auto& call : calls) {
    SCOPED_TRACE(call.enemyText);
    Frame(kPeriod);
    EXPECT_EQ(fight.Enemy[1].EffectDate.size(), call.enemyLeft);
    EXPECT_EQ(fight.PEffectWait.size(), call.playerLeft);
    const std::vector<std::string> now = Shown(enemy);
    EXPECT_EQ(std::count(now.begin(), now.end(), call.enemyText), 1);
    EXPECT_EQ(Hits(enemy->TakeTriggers()), call.hits);
    const std::vector<std::string> player = Shown(fight.PlayEffectPos);
    if (call.playerText) {
      EXPECT_EQ(player.size(), playerShown + 1);
      EXPECT_EQ(std::count(player.begin(), player.end(), call.playerText), 1);
    }
    playerShown = player.size();
  }
}

TEST_F(TurnsPumpTest, BadRecordsAndEmptyQueuesAreHarmless) {
  FightCon& fight = Fight();
  fight.AddEffect(-1, "-1", nullptr);
  fight.AddEffect(3, "-1", nullptr);
  EffectDate thrown;
  thrown.isThrow = true;
  thrown.ThrowObj = "无此效果";
  fight.AddEffect(0, "-2", &thrown);
  EffectDate pointed;
  pointed.isPoint = true;
  pointed.PointObj = "ArmGet";
  fight.AddEffect(2, "-3", &pointed);
  EXPECT_TRUE(fight.Enemy[0].EffectDate.front().isThrow);
  Frame(kPeriod * 3);
  for (const XEnemyDate& slot : fight.Enemy) EXPECT_TRUE(slot.EffectDate.empty());
  EXPECT_EQ(Hits(fight.Enemys[2]->TakeTriggers()), 0);  // a pointed record does not shake
}

}  // namespace
}  // namespace dw
