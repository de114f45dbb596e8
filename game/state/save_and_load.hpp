#pragma once
// The only owner of the two save files (and of the run history beside them): writes, reads and
// deletes them, applies the start bonuses to a new run, enters modes from the mode menu and unlocks them.
#include <functional>
#include <set>
#include <string>

#include "engine/clock.hpp"
#include "game/screens/screen_id.hpp"
#include "game/state/global_date.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_date.hpp"

namespace dw {

class AdvertService;
class AllRes;
class DataDir;
class Node;
class Operations;
class RewardTrue;

inline constexpr const char* kRunFile = "SaveDate.json";
inline constexpr const char* kGlobalFile = "GlobalDate.json";
inline constexpr int kModeUnlockPrice = 500;

// What the persistence controller reaches on its screen.
struct SaveAndLoadLinks {
  DataDir& saves;
  Clock& clock;
  AdvertService& advert;
  RewardTrue& reward;
  std::function<void(ScreenId)> switchScreen;  // done once the current step is over
  std::function<void(const std::string&)> notify;  // a notice the player must read
};

class SaveAndLoad {
 public:
  SaveAndLoad(AllRes& res, SaveAndLoadLinks links);

  AllRes& Res;
  dw::SaveDate saveDate;      // the run record last read from the file
  dw::GlobalDate globalDate;  // the cross-run record last read from the file
  Node* Anim = nullptr;          // the title screen's transition animation
  Node* ValueTipAnim = nullptr;  // the game screen's value notice; its first child holds the text
  Node* StoryPanel = nullptr;    // "StoryChose"/"Panel": holds the modes' unlock panels
  RunHistoryFile History;        // with this screen's notices

  void Save();
  void SaveGlob();
  void StartSenSave();
  void Load();
  void LoadGlobal();
  void Del();
  void GloDel();
  void NewGame();
  void StartNewGame();
  void LoadGame();
  void BackToMain();
  void isPlaySickHouse();
  // isPlayDream, isPlayMalice, isPlayTrain: the mode's run starts if it is unlocked, else its
  // unlock panel shows the price.
  void EnterMode(const std::string& mode);
  // PointUnLockDream, ...: 500 fate points.
  void PointUnLock(const std::string& mode);
  // ADUnlockDream, ...: a rewarded video, paid out by the reward panel.
  void ADUnlock(const std::string& mode);
  // The special openings, each once the endings it follows have been reached (else nothing).
  void isPlayEnd();
  void isPlayTrueEnd();
  bool CanPlayEnd() const;
  bool CanPlayTrueEnd() const;

  // Binds every operation as "SaveAndLoad.NAME".
  void Register(Operations& operations);

 private:
  template <class T> bool ReadFile(const char* file, T& into);
  // False when nothing was written (the player is told why, or was told at load time).
  bool WriteFile(const char* file, const std::string& text);
  Routine WaitThenSwitch();

  SaveAndLoadLinks links_;
  std::set<std::string> protected_;  // damaged files that could not be moved aside: never written over
};

}  // namespace dw
