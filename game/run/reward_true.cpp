/*
 * Pays out a confirmed reward. The public fields hold what is owed; Chose pays each part, saves
 * after each payment and clears the fields, so confirming again pays nothing more.
 */
#include "game/run/reward_true.hpp"

#include <map>

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "game/state/global_date.hpp"

namespace dw {

RewardTrue::RewardTrue(Node& panel, GlobalDate& global, std::function<void()> saveGlob)
    : panel_(panel), global_(global), saveGlob_(std::move(saveGlob)) {}

void RewardTrue::Show() { panel_.shown = true; }

void RewardTrue::Chose() {
  static const std::map<std::string, std::string> unlockedMode = {
      {"解锁梦魇", "梦魇"}, {"解锁恶意", "恶意"}, {"解锁训练", "训练"}};
  if (FateGive > 0) {
    global_.FatePoint += FateGive;
    saveGlob_();
  }
  // UnLockChar may be unset, and calling an empty std::function throws.
  if (WhichReward == "解锁角色" && UnLockChar) {
    UnLockChar();
    saveGlob_();
  }
  if (ADFateGive > 0) {
    global_.FatePoint += ADFateGive;
    saveGlob_();
  }
  if (auto mode = unlockedMode.find(WhichReward); mode != unlockedMode.end()) {
    // Appends the mode's name, so modes unlocked earlier stay in canPlay.
    global_.canPlay += mode->second;
    saveGlob_();
  }
  WhichReward.clear();
  FateGive = 0;
  ADFateGive = 0;
  panel_.shown = false;
}

void RewardTrue::Register(Operations& operations) {
  operations.Add("RewardTrue.Chose", [this] { Chose(); });
  operations.Add("RewardTrue.SetValueTo50", [this] { SetValueTo50(); });
}

}  // namespace dw
