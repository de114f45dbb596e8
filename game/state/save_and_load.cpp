#include "game/state/save_and_load.hpp"

#include <algorithm>
#include <array>
#include <iostream>

#include "engine/advert.hpp"
#include "engine/data_dir.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/record.hpp"
#include "game/content/all_res.hpp"
#include "game/run/reward_true.hpp"
#include "game/screens/refusal.hpp"
#include "game/state/met_cards.hpp"
#include "game/state/run_id.hpp"
#include "game/state/saved_points.hpp"

namespace dw {

namespace {

// The three modes that must be unlocked, with the names their controls and panels carry.
struct LockedMode {
  const char* mode;
  const char* suffix;  // isPlayDream, PointUnLockDream, ADUnlockDream
  // Not derivable from the suffix: "Malice" goes with "UnlockPanelMalic".
  const char* panel;
  const char* reward;
};
constexpr std::array<LockedMode, 3> kLockedModes = {{
    {"梦魇", "Dream", "UnlockPanelDream", "解锁梦魇"},
    {"恶意", "Malice", "UnlockPanelMalic", "解锁恶意"},
    {"训练", "Train", "UnlockPanelTrain", "解锁训练"},
}};

// Null for a name outside the table; otherwise the pointer is into the constant table and stays
// valid.
const LockedMode* FindLockedMode(const std::string& mode) {
  auto it = std::find_if(kLockedModes.begin(), kLockedModes.end(), [&](const LockedMode& m) { return m.mode == mode; });
  return it == kLockedModes.end() ? nullptr : &*it;
}

// The endings the true opening asks for, all of them, in any order of reaching them.
constexpr std::array<const char*, 5> kTrueEndNeeds = {"命运的裂隙", "亦真亦幻", "就此逝去", "回归", "我是你的牢笼"};

// What the notices call the two save files, and what a damaged one's says the game goes on with.
constexpr const char* kSaveWord = "存档文件";
constexpr const char* kDefaultsInstead = "本次使用默认进度";

constexpr int kFatePerFight = 6;
constexpr int kFatePerRelic = 12;

}  // namespace

int RunFatePoints(const SaveDate& run) {
  return run.FightCount * kFatePerFight + static_cast<int>(run.RelicHave.size()) * kFatePerRelic;
}

SaveAndLoad::SaveAndLoad(AllRes& res, SaveAndLoadLinks links)
    : Res(res),
      History(links.saves, links.notify),
      links_(std::move(links)),
      runFile_(links_.saves, kRunFile, kSaveWord, kDefaultsInstead, links_.notify),
      globalFile_(links_.saves, kGlobalFile, kSaveWord, kDefaultsInstead, links_.notify) {}

SaveFile& SaveAndLoad::FileOf(const char* file) { return file == std::string(kRunFile) ? runFile_ : globalFile_; }

template <class T> bool SaveAndLoad::WriteFile(const char* file, T& record) {
  std::string error;
  if (FileOf(file).Write(record, error)) return Saved(file);
  // A file kept as it was found gives no error: the player was told at load time, and is told again
  // only when the game would switch screens over what it could not save.
  if (error.empty()) KeptUnsaved(file);
  else links_.notify(Unsaved(file, "进度保存失败，原来的存档保持不变。\n" + error));
  return false;
}

void SaveAndLoad::KeptUnsaved(const char* file) {
  Unsaved(file, std::string(kSaveWord) + " " + file + " 无法读取，本次不会覆盖它，进度没有保存（处理好之后重新启动游戏）。");
}

// A special opening plays whatever run the game screen reads: over a run file kept as it was found
// it would be played without a save, so it does not begin.
bool SaveAndLoad::CanBeginOpening() {
  if (links_.saves.IsProtected(kRunFile)) KeptUnsaved(kRunFile);
  return AllSaved();
}

bool SaveAndLoad::Saved(const char* file) {
  unsaved_.erase(file);
  return true;
}

std::string SaveAndLoad::Unsaved(const char* file, std::string notice) {
  unsaved_[file] = notice;
  return notice;
}

template <class T> bool SaveAndLoad::ReadQuietly(const char* file, T& into) {
  return FileOf(file).Peek(into) == SaveFile::Outcome::Read;
}

template <class T> bool SaveAndLoad::ReadFile(const char* file, T& into) { return FileOf(file).Read(into); }

void SaveAndLoad::Save() {
  ReportWhichCan(Res.SaveDate.MyList, Res.SaveDate.SaveedPoint);
  GiveRunId(Res.SaveDate);
  // The notice claims a save only when there was one.
  if (WriteFile(kRunFile, Res.SaveDate) && SaveMark) {
    SaveMark->SetTrigger("Show");
    if (Node* text = SaveMark->Child(0)) text->text = "进度已保存";
  }
}

// The decks of a run begun (one with an id) are met; a pair only being prepared on the title is not.
void SaveAndLoad::SaveGlob() {
  if (!Res.SaveDate.RunId.empty()) MeetDecks(Res.GlobalDate.MetCards, Res.SaveDate);
  WriteFile(kGlobalFile, Res.GlobalDate);
}

void SaveAndLoad::StartSenSave() {
  PlayerDate& player = Res.SaveDate.playerDate;
  const GlobalDate& global = Res.GlobalDate;
  player.Str += global.StartStr;
  player.Agi += global.StartAgi;
  player.Int += global.StartInt;
  player.MaxBlood += global.StartBlood;
  player.Rob += global.StartRob;
  GiveRunId(Res.SaveDate);
  SaveGlob();
  WriteFile(kRunFile, Res.SaveDate);
}

void SaveAndLoad::Load() {
  SaveDate loaded;
  if (!ReadFile(kRunFile, loaded)) return;
  saveDate = std::move(loaded);
  SaveDate& run = Res.SaveDate;
  run.playerDate = saveDate.playerDate;
  run.Things = saveDate.Things;
  run.SpecDiceCount = saveDate.SpecDiceCount;
  run.FightCount = saveDate.FightCount;
  run.isHouseRest = saveDate.isHouseRest;
  run.NowJump = saveDate.NowJump;
  run.Gift = saveDate.Gift;
  run.Cards = saveDate.Cards;
  run.RelicHave = saveDate.RelicHave;
  run.TowerName = saveDate.TowerName;
  run.MyJumpDate = saveDate.MyJumpDate;
  run.MyList.ShareListOf(saveDate.MyList);  // the tower map takes this very list as its nodes
  run.SaveedPoint = saveDate.SaveedPoint;
  run.LeftPropCD = saveDate.LeftPropCD;
  run.LeftPropName = saveDate.LeftPropName;
  run.RightPropCD = saveDate.RightPropCD;
  run.RightPropName = saveDate.RightPropName;
  run.DreamHard = saveDate.DreamHard;
  run.Seed = saveDate.Seed;
  run.RunId = saveDate.RunId;
  run.VisitedPoint = saveDate.VisitedPoint;
  GiveRunId(run);
}

void SaveAndLoad::LoadGlobal() {
  GlobalDate loaded;
  if (!ReadFile(kGlobalFile, loaded)) return;
  // This copy has to come first, because the next line moves loaded away.
  globalDate = loaded;
  Res.GlobalDate = std::move(loaded);
}

bool SaveAndLoad::HasRun() { return runFile_.Present(); }

// The next file begins anew: nothing of the deleted one is written into it.
void SaveAndLoad::Del() {
  runFile_.Forget();
  links_.saves.Delete(kRunFile);
  if (!links_.saves.IsProtected(kRunFile)) Saved(kRunFile);  // a run that is gone has nothing left unsaved
}

void SaveAndLoad::GloDel() {
  globalFile_.Forget();
  links_.saves.Delete(kGlobalFile);
}

bool SaveAndLoad::AllSaved() {
  if (unsaved_.empty()) return true;
  links_.notify(unsaved_.begin()->second + "\n画面没有切换，以免读回旧的存档：解决上面的问题后再试一次。");
  return false;
}

bool SaveAndLoad::SwitchTo(ScreenId id) {
  if (!AllSaved()) return false;
  links_.switchScreen(id);
  return true;
}

void SaveAndLoad::NewGame() {
  if (SwitchTo(ScreenId::Game) && Anim) Anim->SetTrigger("Start");
}

// The title's transition plays while the routine waits.
void SaveAndLoad::StartNewGame() {
  if (!AllSaved()) return;
  if (Anim) Anim->SetTrigger("Start");
  if (OnStartWait) OnStartWait();
  links_.clock.Keep(WaitThenSwitch());
}

Routine SaveAndLoad::WaitThenSwitch() {
  co_await links_.clock.Wait(3.5);
  SwitchTo(ScreenId::Game);
}

void SaveAndLoad::LoadGame() { SwitchTo(ScreenId::Game); }

void SaveAndLoad::BackToMain() { SwitchTo(ScreenId::Title); }

void SaveAndLoad::isPlaySickHouse() {
  Res.GlobalDate.isPlayWhat = "病栋";
  SaveGlob();
}

void SaveAndLoad::EnterMode(const std::string& mode) {
  const LockedMode* locked = FindLockedMode(mode);
  if (!locked) return;
  GlobalDate& global = Res.GlobalDate;
  if (global.canPlay.find(mode) != std::string::npos) {
    global.isPlayWhat = mode;
    SaveGlob();
    StartSenSave();
    NewGame();
    return;
  }
  if (!StoryPanel) return;
  if (Node* panel = StoryPanel->Find(locked->panel)) {
    panel->shown = true;
    if (Node* cost = panel->Find("CostTip"))
      cost->text = "命运点数\r\n需要[500]\r\n当前[" + std::to_string(global.FatePoint) + "]";
    if (Node* unlock = panel->Find("PointUnLock")) SetUsable(*unlock, global.FatePoint >= kModeUnlockPrice);
  }
}

void SaveAndLoad::PointUnLock(const std::string& mode) {
  GlobalDate& global = Res.GlobalDate;
  const LockedMode* locked = FindLockedMode(mode);
  if (!locked) return;
  if (global.FatePoint < kModeUnlockPrice) {
    Node* panel = StoryPanel ? StoryPanel->Find(locked->panel) : nullptr;
    if (Node* unlock = panel ? panel->Find("PointUnLock") : nullptr) ShowRefusal(*unlock, "命运点数不足");
    return;
  }
  global.FatePoint -= kModeUnlockPrice;
  global.canPlay += mode;  // written by the next SaveGlob
}

void SaveAndLoad::ADUnlock(const std::string& mode) {
  const LockedMode* locked = FindLockedMode(mode);
  if (!locked) return;
  links_.reward.WhichReward = locked->reward;
  // A closed video takes back what it was for: a later advert for fate points must not unlock it.
  links_.advert.Play([this] { links_.reward.Show(); }, [this] { links_.reward.WhichReward.clear(); });
}

bool SaveAndLoad::CanPlayEnd() const { return Res.GlobalDate.EndUnLock.find("命运的裂隙") != std::string::npos; }

// 命运的裂隙 is one of the five names, so whenever this is true CanPlayEnd is true as well.
bool SaveAndLoad::CanPlayTrueEnd() const {
  for (const char* ending : kTrueEndNeeds)
    if (Res.GlobalDate.EndUnLock.find(ending) == std::string::npos) return false;
  return true;
}

void SaveAndLoad::isPlayEnd() {
  if (!CanPlayEnd() || !CanBeginOpening()) return;
  Res.GlobalDate.isSpecial = "我是你的牢笼";
  SaveGlob();
  SwitchTo(ScreenId::Game);
}

void SaveAndLoad::isPlayTrueEnd() {
  if (!CanPlayTrueEnd() || !CanBeginOpening()) return;
  Res.GlobalDate.isSpecial = "海滩边";
  SaveGlob();
  SwitchTo(ScreenId::Game);
}

void SaveAndLoad::GiveRunId(SaveDate& run) const {
  if (run.RunId.empty()) run.RunId = NewRunId(links_.saves.Stamp());
}

bool SaveAndLoad::Settle(SaveDate& run, RunEnd end, const std::string& ending, int points) {
  GiveRunId(run);
  if (!MarkRunFile(run.RunId)) return false;
  GlobalDate& global = Res.GlobalDate;
  const GlobalDate before = global;
  MeetDecks(global.MetCards, run);
  global.LastSettled = History.Settling(run, global, end, ending, points);
  global.FatePoint += points;
  global.isDeadRe = false;
  global.WhoKill.clear();
  if (end == RunEnd::Death) global.GodBlood = global.TimelyGodBlood;  // the wound the doctor dealt the god stays
  if (!WriteFile(kGlobalFile, global)) {
    global = before;  // nothing was paid: a later write must not pay it either
    return false;
  }
  RecordAndDelete(global.LastSettled);
  return true;
}

bool SaveAndLoad::MarkRunFile(const std::string& id) {
  SaveDate onFile;
  if (!ReadQuietly(kRunFile, onFile) || !onFile.RunId.empty()) return true;
  onFile.RunId = id;
  return WriteFile(kRunFile, onFile);
}

void SaveAndLoad::RecordAndDelete(const RunRecord& settled) {
  History.Settle(settled);
  SaveDate onFile;
  if (ReadQuietly(kRunFile, onFile) && onFile.RunId == settled.RunId) Del();  // it can no longer be continued
}

void SaveAndLoad::FinishSettlement() {
  GlobalDate global;
  SaveDate onFile;
  if (!ReadQuietly(kGlobalFile, global) || !ReadQuietly(kRunFile, onFile)) return;
  if (!onFile.RunId.empty() && onFile.RunId == global.LastSettled.RunId) RecordAndDelete(global.LastSettled);
}

std::optional<SaveDate> SaveAndLoad::LiveRun() {
  SaveDate run;
  if (!ReadFile(kRunFile, run)) return std::nullopt;
  if (!run.RunId.empty() && run.RunId == Res.GlobalDate.LastSettled.RunId) return std::nullopt;
  return run;
}

bool SaveAndLoad::SettleLiveRun() {
  std::optional<SaveDate> run = LiveRun();
  return !run || Settle(*run, RunEnd::Abandoned, "", RunFatePoints(*run));
}

void SaveAndLoad::Register(Operations& operations) {
  const std::pair<const char*, void (SaveAndLoad::*)()> plain[] = {
      {"Save", &SaveAndLoad::Save},
      {"SaveGlob", &SaveAndLoad::SaveGlob},
      {"StartSenSave", &SaveAndLoad::StartSenSave},
      {"Load", &SaveAndLoad::Load},
      {"LoadGlobal", &SaveAndLoad::LoadGlobal},
      {"Del", &SaveAndLoad::Del},
      {"GloDel", &SaveAndLoad::GloDel},
      {"NewGame", &SaveAndLoad::NewGame},
      {"StartNewGame", &SaveAndLoad::StartNewGame},
      {"LoadGame", &SaveAndLoad::LoadGame},
      {"BackToMain", &SaveAndLoad::BackToMain},
      {"isPlaySickHouse", &SaveAndLoad::isPlaySickHouse},
      {"isPlayEnd", &SaveAndLoad::isPlayEnd},
      {"isPlayTrueEnd", &SaveAndLoad::isPlayTrueEnd},
  };
  for (const auto& entry : plain) {
    // Copied out because the table is local to this function, while the callback is kept for
    // later.
    auto run = entry.second;
    operations.Add(std::string("SaveAndLoad.") + entry.first, [this, run] { (this->*run)(); });
  }
  // Each row yields three operations; for "Dream" they are isPlayDream, PointUnLockDream and
  // ADUnlockDream, bound to 梦魇.
  for (const LockedMode& locked : kLockedModes) {
    const std::string mode = locked.mode, suffix = locked.suffix;
    operations.Add("SaveAndLoad.isPlay" + suffix, [this, mode] { EnterMode(mode); });
    operations.Add("SaveAndLoad.PointUnLock" + suffix, [this, mode] { PointUnLock(mode); });
    operations.Add("SaveAndLoad.ADUnlock" + suffix, [this, mode] { ADUnlock(mode); });
  }
}

}  // namespace dw
