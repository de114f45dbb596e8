#pragma once
// A battle against one sturdy main enemy, for the rules of hits, states, deaths and value commands:
// the tests put the records they need straight into the slots and set the player's values.
#include <string>
#include <utility>

#include "engine/node.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw::testing_support {

class DamageFixture : public FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    AddCard(CardRecord("呆滞", "狂想"));  // what an empty draw pile deals
    AddEnemy(EnemyRecord("靶子", 100));
    Decks(CardList{"狂想", {}}, CardList{"太阳", {}});
    Call("Control.EnterFight 1/靶子/1");
    FightCon& fight = Fight();
    fight.MaxBlood = fight.Blood = 100;
    fight.Arm = 0;
    fight.PEffectWait.clear();
  }

  XEnemyDate& Put(int slot, XEnemyDate enemy) {
    Fight().Enemy[static_cast<size_t>(slot)] = std::move(enemy);
    return Fight().Enemy[static_cast<size_t>(slot)];
  }
  void Hold(const std::string& relic) { Res().SaveDate.RelicHave.push_back(RelicDate{relic, "", "", ""}); }
  // The floating texts queued at the player, in order.
  std::vector<std::string> PlayerTexts() {
    std::vector<std::string> texts;
    for (const EffectDate& effect : Fight().PEffectWait) texts.push_back(effect.Des);
    return texts;
  }
  // Some node under `root` shows `text`.
  static bool Shows(const Node& root, const std::string& text) {
    if (root.text == text) return true;
    for (const auto& child : root.Children())
      if (Shows(*child, text)) return true;
    return false;
  }
};

}  // namespace dw::testing_support
