#pragma once
// The reward confirmation panel "RewardTrue": shown when the advert service confirms a rewarded
// video; the player's confirmation pays out what the video was for.
#include <functional>
#include <string>

namespace dw {

class Node;
class Operations;
struct GlobalDate;

class RewardTrue {
 public:
  // `saveGlob` writes the cross-run record.
  RewardTrue(Node& panel, GlobalDate& global, std::function<void()> saveGlob);

  std::string WhichReward;  // "解锁梦魇", "解锁恶意", "解锁训练", "解锁角色" or ""
  int FateGive = 0;
  int ADFateGive = 0;
  // Pays "解锁角色": the character selection unlocks the character its lock panel shows.
  std::function<void()> UnLockChar;

  void Show();
  // Pays out in order: FateGive, the character, ADFateGive, the mode; then resets and hides.
  void Chose();
  void SetValueTo50() { ADFateGive = 50; }
  void Register(Operations& operations);

 private:
  Node& panel_;
  GlobalDate& global_;
  std::function<void()> saveGlob_;
};

}  // namespace dw
