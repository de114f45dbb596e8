#pragma once
// Hand cards in a battle of the test's own: a middle enemy, empty decks, the player's turn; cards
// are made straight into a hand and played the way the player plays them, by press, drag, release.
#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw::testing_support {

class CardFixture : public FightFixture {
 protected:
  // Adds the records, then starts the battle "1/护工/1" (or `battle`) with emptied hands and
  // plain values: life 100/100, no armour, three energy a side.
  // Each start opens the game screen afresh, so a table of cases can start one battle per case.
  void Start(const std::vector<XCardDate>& cards, const std::string& battle = "1/护工/1") {
    OpenGame();
    Res().EnemyDate.AllEnemyDate.clear();
    Res().CardDate.AllCardDate = {CardType{"所有", {}}};
    Res().GlobalDate.BattleTaught = true;  // the screen opened afresh reads a profile without it
    AddEnemy(EnemyRecord("护工", 40));
    AddEnemy(EnemyRecord("命运魔女", 40));
    AddEnemy(EnemyRecord("蠕行者", 20));
    AddEnemy(EnemyRecord("混沌死躯", 40));
    AddCard(CardRecord("呆滞", "负面", 0));  // what empty decks draw
    for (const XCardDate& card : cards) AddCard(card);
    Decks(CardList{"狂想", {}}, CardList{"太阳", {}});
    Call("Control.EnterFight " + battle);
    FightCon& f = Fight();
    for (Node* hand : {f.CardListLeft, f.CardListRight}) hand->RemoveChildren();
    f.MaxBlood = f.Blood = 100;
    f.Arm = 0;
    f.EnergyLeft = f.EnergyRight = 3;
    f.canUseCard = true;
  }

  // A new card at the end of a side's hand; drawn from its entry when it carries an add-on.
  Card* Drawn(const std::string& entry) {
    Fight().DrawCardLeft = {entry};
    Fight().DrawLeft(1);
    auto hand = Fight().Hand("Left");
    return hand.empty() ? nullptr : hand.back();
  }
  Card* Held(const std::string& name, const std::string& side = "Left") {
    side == "Left" ? Fight().AddHandLeft(name) : Fight().AddHandRight(name);
    auto hand = Fight().Hand(side);
    return hand.empty() ? nullptr : hand.back();
  }

  // Press, drag to `at` (a point of the battle screen), release: as the player does.
  void DragTo(Card& card, Vec2 at) {
    const Box panel = PlaceNode(*Fight().Panel);
    std::string error;
    ASSERT_TRUE(Screen().Drag(card.node, {panel.x + at.x, panel.y + at.y}, error)) << error;
  }
  void Play(Card& card, int slot) {
    std::string error;
    ASSERT_TRUE(Screen().Drag(card.node, Card::DropPoint(Fight(), slot), error)) << error;
  }

  std::vector<std::string> HandNames(const std::string& side = "Left") {
    std::vector<std::string> names;
    for (Card* card : Fight().Hand(side)) names.push_back(card->card.CardName);
    return names;
  }

  // A record of one effect entry.
  static XCardDate OneRecord(const std::string& name, const CardEffectDate& record, int cost = 1) {
    XCardDate card = CardRecord(name, "狂想", cost);
    card.Date = {record};
    return card;
  }
  static CardEffectDate Hit(int dam, int count = 1) {
    CardEffectDate record;
    record.DamDate.isTar = true;
    record.DamDate.Dam = dam;
    record.DamDate.DamCount = count;
    return record;
  }
};

}  // namespace dw::testing_support
