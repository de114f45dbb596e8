#pragma once
// A battle on the game screen over small content of the test's own: enemies and cards are put into
// the screen's registry before the battle starts (hand cards refer to their records there, so add
// every record first), then the battle is driven through the operations the screen uses.
#include <string>
#include <utility>

#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {

class FightFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    Res().EnemyDate.AllEnemyDate.clear();
    Res().CardDate.AllCardDate = {CardType{"所有", {}}};
    // A profile that has seen the battle's tutorial, so that it lies over none of these battles.
    Res().GlobalDate.BattleTaught = true;
  }
  AllRes& Res() { return Screen().Res; }
  FightCon& Fight() { return Screen().FightCon; }

  // An enemy record with `blood` life; change it, then AddEnemy it.
  static XEnemyDate EnemyRecord(const std::string& name, int blood) {
    XEnemyDate enemy;
    enemy.Name = name;
    enemy.MaxBlood = enemy.Blood = blood;
    return enemy;
  }
  void AddEnemy(XEnemyDate enemy) { Res().EnemyDate.AllEnemyDate.push_back(std::move(enemy)); }

  // A card record of the character `type`; change it, then AddCard it (into the pool "所有" and
  // its character's pool).
  static XCardDate CardRecord(const std::string& name, const std::string& type, int cost = 1) {
    XCardDate card;
    card.CardName = name;
    card.CardType = type;
    card.Cost = cost;
    return card;
  }
  void AddCard(const XCardDate& card) {
    auto& pools = Res().CardDate.AllCardDate;
    pools.front().AllCard.push_back(card);
    for (size_t i = 1; i < pools.size(); ++i) {
      if (pools[i].Name == card.CardType) {
        pools[i].AllCard.push_back(card);
        return;
      }
    }
    pools.push_back(CardType{card.CardType, {card}});
  }
  // The run's two decks (their names are the characters').
  void Decks(CardList left, CardList right) { Res().SaveDate.Cards = {std::move(left), std::move(right)}; }
};

}  // namespace dw::testing_support
