// The battle's end: a victory writes the life back into the run, pays and rewards, and story bosses
// lead on to what follows them; a defeat records the killer and reloads the game screen onto the
// death screen, except in the prologue's scripted loss; the battle's control that settles the run.
#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/victory_moment.hpp"
#include "game/run/control.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

constexpr std::string_view kNoRewardBoss = "失去的抉择";
constexpr std::string_view kPrologueFoe = "受污染的女孩";
constexpr std::string_view kNightmareMode = "梦魇";
constexpr int kGodBloodAfterVictory = 2000;
constexpr int kFullHeal = 100;

// A panel of the game screen (under the battle screen's parent), shown; a missing one is named.
void ShowScreenPanel(const FightCon& fight, std::string_view path) {
  Node* canvas = fight.Panel ? fight.Panel->Parent() : nullptr;
  if (Node* panel = canvas ? canvas->FindPath(path) : nullptr) {
    panel->shown = true;
    return;
  }
  std::cerr << "dreamward: no panel \"" << path << "\"\n";
}

// What follows the victory over a story boss. Rest sends the player to the ward's hub, resting,
// before the dialogue opens; `after` comes last.
struct FollowUp {
  std::vector<std::string_view> bosses;
  bool rest;
  std::string_view dialogue;  // none when empty
  void (*after)(FightCon&);   // may be null
};

const std::array<FollowUp, 18> kFollowUps = {{
    {{"猎杀者"}, false, "击败猎杀者", nullptr},
    // The twisted thing is the way into the dice boards, so their tutorial opens.
    {{"扭曲之物"}, false, "", [](FightCon& fight) { ShowScreenPanel(fight, "JumpPanel/TeachPanel"); }},
    {{"笼中的太阳"}, true, "击败太阳", nullptr},
    {{"将马俑"}, false, "击败石俑", nullptr},
    {{"某公务员"}, true, "击败某公务员", nullptr},
    {{"朽坏魔女"}, true, "击败朽坏", nullptr},
    {{"梦魇"}, false, "击败梦魇", nullptr},
    {{"识海"}, true, "击败识海", nullptr},
    {{"老爷子"}, false, "击败老爷子", nullptr},
    {{"受缚的女孩"}, true, "击败识海", nullptr},
    {{"青叁", "剑盾魔女", "战争魔女"}, false, "击败入侵者", nullptr},
    // The dream's prison takes over the whole screen.
    {{"失去的抉择", "命运魔女"}, false, "梦境的囚笼", [](FightCon& fight) { if (fight.Panel) fight.Panel->shown = false; }},
    {{"受污染的女孩"}, true, "击败受蚀的女孩", [](FightCon& fight) { fight.Con.BloodProCon(kFullHeal); }},
    {{"空间枢纽"}, false, "击败空间枢纽", [](FightCon& fight) { fight.Con.EnterSickHouse("恶意"); }},
    {{"异构体"}, false, "击败异构体", [](FightCon& fight) { fight.Con.EnterSickHouse("恶意"); }},
    {{"内核", "不定形体"}, false, "击败重组协议", nullptr},
    {{"留恋的一切"}, false, "击败留恋的一切", nullptr},
    {{"初神残识"}, false, "击败初神",
     [](FightCon& fight) { fight.Con.links.res.GlobalDate.GodBlood = kGodBloodAfterVictory; }},
}};

const FollowUp* FindFollowUp(const std::string& boss) {
  for (const FollowUp& followUp : kFollowUps)
    for (std::string_view name : followUp.bosses)
      if (name == boss) return &followUp;
  return nullptr;
}

}  // namespace

void FightCon::Victory() {
  EndVictoryMoment(*this);
  EffectDo("战斗胜利");
  SaveDate& run = Con.links.res.SaveDate;
  run.playerDate.Blood = Blood;  // the only battle value that outlasts the battle
  Con.GoldAdd(run.playerDate.Rob);
  // The enemies beside are stunned; an enemies' phase still running when the main enemy fell
  // stops at its next step (the turn cycle sees the battle won), so nothing hurts the player after
  // the win.
  Enemy[0].Dizz = Enemy[2].Dizz = true;
  for (Node* hand : {CardListLeft, CardListRight})
    if (hand) hand->RemoveChildren();

  if (!isBoss) Con.GetFightReward();
  else if (BossName != kNoRewardBoss) Con.GetRelicReward();

  if (const FollowUp* followUp = FindFollowUp(BossName)) {
    if (followUp->rest) {
      run.isHouseRest = true;
      Con.EnterSickHouse("病栋");
    }
    if (!followUp->dialogue.empty()) Con.SwitchToDia(std::string(followUp->dialogue));
    if (followUp->after) followUp->after(*this);
  }

  ++run.FightCount;
  Con.Tower->DateFresh();
  // A nightmare boss ends the stretch: back to the gap between dreams, the reward still open.
  if (isBoss && Con.links.res.GlobalDate.isPlayWhat == kNightmareMode) Con.EnterSickHouse("间隙");
}

void FightCon::Lose() {
  StopEnemyPhase();  // a defeat leaves the turn cycle at once
  if (Enemy[1].Name == kPrologueFoe) {
    // The prologue cannot be lost: the doctor wakes in the ward with a relic for the trouble.
    Con.EnterSickHouse("病栋");
    Con.links.res.SaveDate.isHouseRest = true;
    Con.SwitchToDia("序幕死亡");
    Blood = MaxBlood;
    Con.GetRelicReward();
    ShowScreenPanel(*this, "NoDeadPanel");
    return;
  }
  GlobalDate& global = Con.links.res.GlobalDate;
  global.isDeadRe = true;
  global.WhoKill = Enemy[1].Name;
  Con.links.persist.SaveGlob();
  // The death screen forgets the killer before the run is settled: the history keeps it till then.
  Con.links.persist.History.NoteFall(global.WhoKill);
  // The run file keeps its last save: the reloaded screen resumes it under the death screen.
  Con.links.persist.LoadGame();
}

// The battle's death panel is the game screen's: one settlement for both.
void FightCon::Settlement() { Con.Settlement(); }

}  // namespace dw
