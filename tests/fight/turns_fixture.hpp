#pragma once
// A battle for the turn cycle: sturdy enemies that only stand there, strikers that hit the player
// for a known amount, and the end of the turn through the end-turn button's operation.
#include <string>
#include <vector>

#include "tests/fight/fight_fixture.hpp"

namespace dw::testing_support {

class TurnsFixture : public FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    AddCard(CardRecord("呆滞", "狂想"));  // what an empty draw pile deals
    AddEnemy(EnemyRecord("靶子", 1000));
    Decks(CardList{"狂想", {}}, CardList{"太阳", {}});
  }

  // An enemy that hits the player once for `damage` at every action.
  static XEnemyDate Striker(const std::string& name, int damage) {
    XEnemyDate enemy = EnemyRecord(name, 1000);
    EnemyAtkDate atk;
    atk.AtkName = "打";
    atk.Damage = damage;
    atk.DamCount = 1;
    enemy.Atks = {atk};
    return enemy;
  }
  // A battle over "left/middle/right" ("1" for an empty slot), the player at 1000 life and nothing
  // queued for the player yet.
  void Start(const std::string& enemies) {
    Call("Control.EnterFight " + enemies);
    FightCon& fight = Fight();
    fight.MaxBlood = fight.Blood = 1000;
    fight.PEffectWait.clear();
  }
  void EndTurn() { Call("FightCon.ActOver"); }
  void Hold(const std::string& relic) { Res().SaveDate.RelicHave.push_back(RelicDate{relic, "", "", ""}); }
  // The texts queued at an enemy slot, in order.
  std::vector<std::string> SlotTexts(int slot) {
    std::vector<std::string> texts;
    for (const EffectDate& effect : Fight().Enemy[static_cast<size_t>(slot)].EffectDate) texts.push_back(effect.Des);
    return texts;
  }
};

}  // namespace dw::testing_support
