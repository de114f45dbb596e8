#pragma once
// The only owner of the two save files (and of the run history beside them): writes, reads and
// deletes them, applies the start bonuses to a new run, enters modes from the mode menu and unlocks them.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "game/screens/screen_id.hpp"
#include "game/state/global_date.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_date.hpp"
#include "game/state/save_file.hpp"
#include "game/state/settings_file.hpp"

namespace dw {

class AdvertService;
class AllRes;
class DataDir;
class Node;
class Operations;
class RewardTrue;

inline constexpr const char* kRunFile = "SaveDate.json";
inline constexpr const char* kGlobalFile = "GlobalDate.json";
// The game's own files in the save folder, whose leftover temporary files a start removes.
inline const std::vector<std::string> kSaveFiles = {kRunFile, kGlobalFile, kHistoryFile, kSettingsFile};
inline constexpr int kModeUnlockPrice = 500;

// What a run pays at its settlement: 6 fate points per battle won and 12 per relic.
int RunFatePoints(const SaveDate& run);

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
  // The game screen's small save mark in a corner of the map screens, under every panel that opens
  // over them; its first child holds the text.
  Node* SaveMark = nullptr;
  Node* StoryPanel = nullptr;    // "StoryChose"/"Panel": holds the modes' unlock panels
  std::function<void()> OnStartWait;  // the title's show of the wait before a new run
  RunHistoryFile History;        // with this screen's notices

  void Save();
  void SaveGlob();
  void StartSenSave();
  void Load();
  void LoadGlobal();
  // Whether there is a run to continue. A run file that cannot be read is told of and kept as it is,
  // and is none: continuing could only start a new run over it.
  bool HasRun();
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

  // ---- Settling a run: one step a crash cannot split ----
  // Pays `points` for `run` and forgets the death (a death also carries the god's wound into
  // GodBlood) in the same write of the cross-run file that keeps the run's record as the last
  // settled one; then the history gets that record and the run's file goes. A kill after the first
  // write is finished at the next start. False, with everything as it was, when the cross-run file
  // could not be written.
  bool Settle(SaveDate& run, RunEnd end, const std::string& ending, int points);
  // At every start: a run file of the last settled run is finished, as its settlement would have.
  void FinishSettlement();
  // The run on file a new run would replace (a damaged file is set aside, as at load).
  std::optional<SaveDate> LiveRun();
  // Settles the run on file before a new one, paying what its death screen would.
  bool SettleLiveRun();
  // A run without an id (a new one, or one from an older version's file) gets one.
  void GiveRunId(SaveDate& run) const;

  // Binds every operation as "SaveAndLoad.NAME".
  void Register(Operations& operations);

 private:
  template <class T> bool ReadFile(const char* file, T& into);
  // The file's record without a word to the player: a damaged file is the reading's to report.
  template <class T> bool ReadQuietly(const char* file, T& into);
  // Writes `record` in this version's form, with the members of its file this version does not know.
  // False when nothing was written (the player is told why, or was told at load time).
  template <class T> bool WriteFile(const char* file, T& record);
  SaveFile& FileOf(const char* file);
  // Keeps which files are behind what the player did, with the notice that told of it.
  bool Saved(const char* file);
  std::string Unsaved(const char* file, std::string notice);
  // A file kept as it was found holds back what would be written to it.
  void KeptUnsaved(const char* file);
  bool CanBeginOpening();
  // Switches unless a save failed since: the next screen would read the older files, so the player
  // stays with what they chose, and is told. True when the switch is asked for.
  bool SwitchTo(ScreenId id);
  bool AllSaved();
  Routine WaitThenSwitch();
  // A run file without an id gets the id of the run being settled, so the settlement can tell it is done.
  bool MarkRunFile(const std::string& id);
  // The steps after the cross-run write: the history, then the run file if it is the settled run's.
  void RecordAndDelete(const RunRecord& settled);

  SaveAndLoadLinks links_;
  SaveFile runFile_, globalFile_;  // with what each held that this version does not know
  std::map<std::string, std::string> unsaved_;  // files whose last write failed, with its notice
};

}  // namespace dw
