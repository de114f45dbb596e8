#pragma once
// A battle against one enemy in the middle slot, ready for the triggered reactions: the items a
// reaction needs are held after the battle has started (so the setup's own moments do not fire
// them), and Snap captures every value a reaction may change so a test can state the whole change.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw::testing_support {

struct Snap {
  int MaxBlood = 0, Blood = 0, Arm = 0;
  int EnergyLeft = 0, EnergyLeftMax = 0, EnergyRight = 0, EnergyRightMax = 0;
  int Str = 0, Excite = 0, Agi = 0, Vigil = 0, Int = 0, Idea = 0;
  int PBurn = 0, PBlood = 0, PPois = 0, PConfuse = 0, PDisabled = 0, PFragile = 0;
  int PDream = 0, PImmune = 0, PEmpathy = 0, PMeat = 0;
  FightSpeDate Special;
  std::vector<std::string> RoundEffect, NextRoundEffect;
  std::vector<std::string> DrawLeft, DrawRight, DeadLeft, DeadRight;
  std::vector<std::string> HandLeft, HandRight;  // card names in display order
  int EnemyBlood = 0, EnemyPois = 0;              // the middle enemy
  std::vector<std::string> Allies;
  std::vector<std::string> Gift;
  int RunMaxBlood = 0, RunBlood = 0;

  bool operator==(const Snap&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const std::vector<std::string>& list) {
  out << "[";
  for (const std::string& item : list) out << item << ",";
  return out << "]";
}

inline void PrintTo(const Snap& s, std::ostream* out) {
  *out << "Blood " << s.Blood << "/" << s.MaxBlood << " Arm " << s.Arm << " Energy " << s.EnergyLeft << "/"
       << s.EnergyLeftMax << " " << s.EnergyRight << "/" << s.EnergyRightMax << " Str " << s.Str << " Excite "
       << s.Excite << " Agi " << s.Agi << " Vigil " << s.Vigil << " Int " << s.Int << " Idea " << s.Idea
       << " Burn " << s.PBurn << " Bleed " << s.PBlood << " Pois " << s.PPois << " Confuse " << s.PConfuse
       << " Disabled " << s.PDisabled << " Fragile " << s.PFragile << " Dream " << s.PDream << " Immune "
       << s.PImmune << " Empathy " << s.PEmpathy << " Meat " << s.PMeat << " Mad " << s.Special.MadCount
       << " Kill/Curse " << s.Special.inKillDream << s.Special.inCurseDream << " Cost " << s.Special.DreamCost
       << " Round " << s.RoundEffect << " Next " << s.NextRoundEffect << " Draw " << s.DrawLeft << s.DrawRight
       << " Dead " << s.DeadLeft << s.DeadRight << " Hand " << s.HandLeft << s.HandRight << " Enemy "
       << s.EnemyBlood << "/" << s.EnemyPois << " Allies " << s.Allies << " Gift " << s.Gift << " Run "
       << s.RunBlood << "/" << s.RunMaxBlood;
}

class EffectsFixture : public FightFixture {
 protected:
  // Starts a battle against "护工" (40 life) with decks of the two characters; each hand holds the
  // filler card "呆滞" three times.
  void StartBattle(const std::string& left = "狂想", const std::string& right = "梦行") {
    if (!Res().FindCard("呆滞")) {
      AddCard(CardRecord("呆滞", "负面"));
      for (const char* name : {"苦痛登阶", "恩赐之血", "不定钟摆", "诅咒之梦", "血蛆", "噩梦"})
        AddCard(CardRecord(name, "所有"));
    }
    if (Res().EnemyDate.AllEnemyDate.empty()) AddEnemy(EnemyRecord("护工", 40));
    Res().SaveDate.playerDate.MaxBlood = 100;
    Res().SaveDate.playerDate.Blood = 100;
    Res().SaveDate.playerDate.EnergyLeft = Res().SaveDate.playerDate.EnergyRight = 3;
    Decks(CardList{left, {}}, CardList{right, {}});
    Call("Control.EnterFight 1/护工/1");
    Fight().KillDreamCard = {"噩梦"};
  }
  // Shows another character for a side.
  void Character(const std::string& side, const std::string& name) {
    (side == "Left" ? Fight().LeftName : Fight().RightName)->text = name;
  }
  void HoldRelic(const std::string& name) {
    RelicDate relic;
    relic.Name = name;
    Res().SaveDate.RelicHave.push_back(relic);
  }
  void HoldGift(const std::string& name) { Res().SaveDate.Gift.push_back(name); }
  void Script(const std::vector<double>& values) { game_.services.random.Script(values); }

  std::vector<std::string> HandNames(const std::string& side) {
    std::vector<std::string> names;
    for (Card* card : Fight().Hand(side)) names.push_back(card->card.CardName);
    return names;
  }
  // The labels floated over the player, oldest first.
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const EffectDate& label : Fight().PEffectWait) labels.push_back(label.Des);
    return labels;
  }
  bool Labelled(const std::string& label) {
    const auto labels = Labels();
    return std::find(labels.begin(), labels.end(), label) != labels.end();
  }
  Node* Marker(const std::string& name) { return Fight().Effect->FindPath("SpeEffect/" + name); }

  Snap Take() {
    FightCon& f = Fight();
    Snap s{f.MaxBlood, f.Blood, f.Arm, f.EnergyLeft, f.EnergyLeftMax, f.EnergyRight, f.EnergyRightMax, f.Str,
           f.Excite, f.Agi, f.Vigil, f.Int, f.Idea, f.PBurn, f.PBlood, f.PPois, f.PConfuse, f.PDisabled, f.PFragile,
           f.PDream, f.PImmune, f.PEmpathy, f.PMeat, f.Special, f.RoundEffect, f.NextRoundEffect,
           f.DrawCardLeft, f.DrawCardRight, f.DeadCardLeft, f.DeadCardRight, HandNames("Left"),
           HandNames("Right"), f.Enemy[1].Blood, f.Enemy[1].Pois, {}, Res().SaveDate.Gift,
           Res().SaveDate.playerDate.MaxBlood, Res().SaveDate.playerDate.Blood};
    for (const AllyDate& ally : f.Ally) s.Allies.push_back(ally.Name);
    return s;
  }
};

}  // namespace dw::testing_support
