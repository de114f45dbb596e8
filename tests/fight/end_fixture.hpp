#pragma once
// A battle that is about to end: a pair with small decks, a main enemy (a record of the test's own,
// a boss or not) and dialogue records for the story follow-ups, so that what opens can be seen.
#include <initializer_list>
#include <string>

#include "game/content/all_res.hpp"
#include "game/dialogue/dia_con.hpp"
#include "game/run/control.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw::testing_support {

class EndFixture : public FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    AddCard(CardRecord("挥砍", "狂想"));
    Decks(CardList{"狂想", {"挥砍", "挥砍", "挥砍"}}, CardList{"太阳", {"挥砍", "挥砍", "挥砍"}});
  }
  // The battle `left/boss/right` ("1" leaves a side empty); each named enemy gets a record first.
  void Start(const std::string& boss, bool isBoss = false, const std::string& left = "1",
             const std::string& right = "1") {
    for (const std::string& name : {left, boss, right}) {
      if (name == "1") continue;
      XEnemyDate enemy = EnemyRecord(name, 30);
      enemy.isBoss = isBoss && name == boss;
      AddEnemy(enemy);
    }
    Call("Control.EnterFight " + left + "/" + boss + "/" + right);
    Res().SaveDate.isHouseRest = false;
    Con().SickHouse->shown = false;
  }
  // One-line dialogues of these names replace the shipped ones; none is on show.
  void Dialogues(std::initializer_list<const char*> names) {
    Con().Dia->DiaDate = nullptr;
    Con().Dia->Panel->shown = false;
    auto& dialogues = Res().DiaDate.AllDiaDate;
    dialogues.clear();
    for (const char* name : names) {
      XDiaDate& dialogue = dialogues.emplace_back();
      dialogue.DiaName = name;
      dialogue.Dias.emplace_back().DiaText = "……";
    }
  }
  std::string DialogueOnShow() {
    const DiaCon& dia = *Con().Dia;
    return dia.Panel->shown && dia.DiaDate ? dia.DiaDate->DiaName : "";
  }
  // The hub child on show ("SickHouse", "Dream", "Malice", "Train"), or "" outside the hubs.
  std::string HubOnShow() {
    if (!Con().SickHouse->shown) return "";
    for (const auto& hub : Con().SickHouse->Children())
      if (hub->shown) return hub->name;
    return "";
  }
  Node& Canvas() { return *Fight().Panel->Parent(); }
  bool Shown(const std::string& path) {
    const Node* node = Canvas().FindPath(path);
    return node && node->shown;
  }
  // The main enemy falls to a hit; the victory follows a second later.
  void KillMain() { Fight().TakeDam(1, 999, nullptr); }
  void Win() {
    KillMain();
    Frame(1.05);
  }
};

}  // namespace dw::testing_support
