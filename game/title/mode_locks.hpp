#pragma once
// The mode menu's marks: a mode still locked carries the lock badge "Lock" and, in its text "Note",
// what unlocks it; an open one names its dream there instead. Kept up to date every frame, so an
// unlock (by points, or by the reward panel after an advert) shows at once.
#include <string>
#include <vector>

namespace dw {

class DateScreen;
class Node;
struct GlobalDate;

// What a locked mode's note says: the fate points its unlock costs.
std::string ModeUnlockNote();

class ModeLocks {
 public:
  // The buttons of "StoryChose"/"Panel", one per mode.
  explicit ModeLocks(DateScreen& screen);
  ModeLocks(const ModeLocks&) = delete;
  ModeLocks& operator=(const ModeLocks&) = delete;
  void Fresh();

 private:
  struct Marks {
    std::string mode;
    bool lockable;
    Node* lock;  // nullptr on a mode that is never locked
    Node* note;
  };
  std::vector<Marks> marks_;
  const GlobalDate& global_;
};

}  // namespace dw
