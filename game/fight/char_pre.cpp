/*
 * Attaches explanations to the battle screen: ExplainPlayerSide covers the player's readouts, and
 * each CharPre covers one figure along with its press and release. The tips are callbacks stored
 * on the nodes that read the battle's values when called, so a changed value needs no new binding.
 * In return the battle object must outlive the nodes that hold them. Nodes that are missing are
 * passed over.
 */
#include "game/fight/char_pre.hpp"

#include <span>
#include <string_view>

#include "game/fight/fight_con.hpp"
#include "game/fight/fight_tips.hpp"
#include "game/picks/glossary.hpp"

namespace dw {

namespace {

// The state badges of the battle layout, by the state each shows.
struct Badge {
  // The child node looked up in the badge panel; the same name can stand for different states on
  // the two sides, as "Confuse" does.
  const char* name;
  std::string_view state;
};
constexpr Badge kPlayerBadges[] = {{"Burn", "燃烧"},     {"Blood", "流血"},   {"Pois", "中毒"},     {"Confuse", "迷惑"},
                                   {"Disabled", "残废"}, {"Fragile", "脆弱"}, {"Dream", "编织"},    {"Immune", "免疫"},
                                   {"Empathy", "共感"},  {"Meat", "血肉"}};
constexpr Badge kEnemyBadges[] = {{"Pois", "中毒"}, {"Confuse", "迷茫"}, {"Tear", "撕裂"}, {"Curse", "诅咒"},
                                  {"Burn", "燃烧"}, {"AntiAtk", "反击"}, {"Weak", "弱点"}};

// What the "?" of an enemy that came while the enemies act means.
constexpr const char* kIntentUnknownTip = "刚刚到来：这次敌方行动中不会行动，意图在你的回合开始时揭晓";

// The state is copied into each callback as a view of a literal, while the dream cost is read from
// the battle at call time.
void ExplainBadges(Node* panel, std::span<const Badge> badges, StateHolder holder, const FightCon& fight) {
  for (const Badge& badge : badges)
    if (Node* node = panel ? panel->Find(badge.name) : nullptr)
      node->tip = [&fight, state = badge.state, holder] { return StateLine(state, holder, fight.Special.DreamCost); };
}

// A readout of the figure that explains `state` while the enemy of its slot is in it.
void ExplainWhile(Node* readout, const FightCon& fight, size_t slot, bool (*holds)(const XEnemyDate&),
                  std::string_view state) {
  // The range check happens once, here; the callback then indexes without one, so the enemy list
  // must not shrink afterwards. While the condition does not hold, the tip is empty.
  if (!readout || slot >= fight.Enemy.size()) return;
  readout->tip = [&fight, slot, holds, state] {
    return holds(fight.Enemy[slot]) ? StateLine(state, StateHolder::Enemy) : std::string();
  };
}

// A side's energy readout and name tag: `energy` and `energyMax` are the side's fields.
struct SideReadouts {
  // Pointers to members let ExplainSide serve both sides with the same code.
  const char* side;
  Node* FightCon::*energyText;
  Node* FightCon::*name;
  int FightCon::*energy;
  int FightCon::*energyMax;
};
constexpr SideReadouts kSides[] = {
    {"左", &FightCon::EnergyLeftText, &FightCon::LeftName, &FightCon::EnergyLeft, &FightCon::EnergyLeftMax},
    {"右", &FightCon::EnergyRightText, &FightCon::RightName, &FightCon::EnergyRight, &FightCon::EnergyRightMax},
};

// The callbacks keep `side` by reference, which works because the rows of kSides live as long as
// the program; a temporary row would dangle. The energy tip hangs on the text's parent, not on the
// text.
void ExplainSide(const FightCon& fight, const SideReadouts& side) {
  Node* name = fight.*side.name;
  if (Node* energy = fight.*side.energyText ? (fight.*side.energyText)->Parent() : nullptr)
    energy->tip = [&fight, side, name] {
      return EnergyTip(side.side, name ? name->text : "", fight.*side.energy, fight.*side.energyMax, fight.PConfuse > 0);
    };
  if (name) name->tip = [side, name] { return CharacterTip(side.side, name->text); };
}

}  // namespace

// Call it after the battle's node fields are set: they are read once here, and one that is still
// null gets no tip.
void ExplainPlayerSide(FightCon& fight) {
  ExplainBadges(fight.BuffPanel, kPlayerBadges, StateHolder::Player, fight);
  for (auto [text, words] : {std::pair{fight.StrText, "力量兴奋"}, std::pair{fight.AgiText, "敏捷警惕"}})
    if (Node* readout = text ? text->Parent() : nullptr) readout->tip = [words = words] { return KeywordTip(words); };
  for (const SideReadouts& side : kSides) ExplainSide(fight, side);
  if (fight.WeatherTran)
    fight.WeatherTran->tip = [&fight] { return WeatherTip(fight.Weather, fight.Special.PlayerRound); };
}

CharPre::CharPre(Node& figure, FightCon& con)
    : Con(con), Blood(figure.Find("Blood")), Arm(figure.Find("Arm")), Name(figure.Find("Name")), Act(figure.Find("Act")),
      figure_(figure) {
  // Both handlers capture this object, so it must stay in place for as long as the figure can be
  // pressed.
  figure.onPress = [this] { Press(); };
  figure.onRelease = [this] { Release(); };
  // The slot is the position of the figure's parent among the enemy nodes. Without a match it ends
  // at the size of that list, and the checks against Enemy decide whether slot tips are attached.
  size_t slot = 0;
  while (slot < Con.Enemys.size() && Con.Enemys[slot] != figure.Parent()) ++slot;
  ExplainBadges(figure.Find("BuffPanel"), kEnemyBadges, StateHolder::Enemy, Con);
  // An enemy whose armour stays explains its armour.
  ExplainWhile(Arm, Con, slot, [](const XEnemyDate& e) { return e.isArmStay; }, "坚甲");
  if (slot >= Con.Enemy.size()) return;
  // Capturing this reference binds the callbacks to the battle itself, not to the local name, so
  // they remain valid after the constructor returns.
  const FightCon& fight = Con;
  if (Act)
    Act->tip = [&fight, slot] {
      // An unknown intent is tested first, so the enemy's record is not used to describe an action
      // until it is revealed.
      return fight.IntentUnknown[slot] ? std::string(kIntentUnknownTip) : IntentTip(fight.Enemy[slot]);
    };
  figure.tip = [&fight, slot] { return EnemyTip(fight.Enemy[slot], slot == 1); };
}

void CharPre::Press() { Con.CharCheck(figure_); }

// The panel belongs to the battle and not to this figure, so releasing hides it whichever figure
// filled it.
void CharPre::Release() {
  if (Con.CharDes) Con.CharDes->shown = false;
}

}  // namespace dw
