/*
 * Moves the run record and the cross-run record between memory and their JSON files, and carries
 * out the title actions that start, continue or unlock play. A read fills a local record and
 * reaches saveDate or globalDate, and then Res, only when it succeeds; a write goes from Res
 * through WriteFile. Both directions share protected_, the names of damaged files that could not
 * be set aside. EnterMode, isPlayEnd and isPlayTrueEnd save their choice before they ask for the
 * next screen.
 */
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
#include "game/state/damaged_save.hpp"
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

}  // namespace

// History is declared before links_, so it copies notify before links is moved from; swapping the
// two members would hand it a moved-from function.
SaveAndLoad::SaveAndLoad(AllRes& res, SaveAndLoadLinks links)
    : Res(res), History(links.saves, links.notify), links_(std::move(links)) {}

bool SaveAndLoad::WriteFile(const char* file, const std::string& text) {
  if (protected_.count(file)) return false;  // the player was told at load time
  std::string error;
  if (links_.saves.Write(file, text, &error)) return true;
  links_.notify("进度保存失败，原来的存档保持不变。\n" + error);
  return false;
}

// False covers both a missing file and a damaged one. Callers pass a local record, so whatever a
// failed parse leaves in `into` never reaches the live data.
template <class T> bool SaveAndLoad::ReadFile(const char* file, T& into) {
  auto text = links_.saves.Read(file);
  if (!text) return false;
  std::string error;
  if (RecordFromJson(*text, into, error)) return true;
  // From here on WriteFile refuses this file, so no save of this object overwrites the damaged
  // contents.
  if (!SetAsideDamaged(links_.saves, file, error, "本次使用默认进度", links_.notify)) protected_.insert(file);
  return false;
}

void SaveAndLoad::Save() {
  // SaveedPoint is derived from MyList, so it is rebuilt before the record becomes JSON; otherwise
  // the file would keep the previous choices.
  ReportWhichCan(Res.SaveDate.MyList, Res.SaveDate.SaveedPoint);
  // The notice claims a save only when there was one.
  if (WriteFile(kRunFile, RecordToJson(Res.SaveDate)) && ValueTipAnim) {
    ValueTipAnim->SetTrigger("Show");
    if (Node* text = ValueTipAnim->Child(0)) text->text = "进度已保存";
  }
}

void SaveAndLoad::SaveGlob() { WriteFile(kGlobalFile, RecordToJson(Res.GlobalDate)); }

// The bonuses are added to the current values, so this must run once per run: Str 5 with StartStr
// 2 becomes 7, and a second call would make it 9. It writes without going through Save, so no
// saved notice shows.
void SaveAndLoad::StartSenSave() {
  PlayerDate& player = Res.SaveDate.playerDate;
  const GlobalDate& global = Res.GlobalDate;
  player.Str += global.StartStr;
  player.Agi += global.StartAgi;
  player.Int += global.StartInt;
  player.MaxBlood += global.StartBlood;
  player.Rob += global.StartRob;
  SaveGlob();
  WriteFile(kRunFile, RecordToJson(Res.SaveDate));
}

// A failed read returns before anything changes. Fields are carried over one by one, so a field
// added to SaveDate reaches Res only with a line of its own here.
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
}

void SaveAndLoad::LoadGlobal() {
  GlobalDate loaded;
  if (!ReadFile(kGlobalFile, loaded)) return;
  // This copy has to come first, because the next line moves loaded away.
  globalDate = loaded;
  Res.GlobalDate = std::move(loaded);
}

void SaveAndLoad::Del() { links_.saves.Delete(kRunFile); }

void SaveAndLoad::GloDel() { links_.saves.Delete(kGlobalFile); }

void SaveAndLoad::NewGame() {
  if (Anim) Anim->SetTrigger("Start");
  links_.switchScreen(ScreenId::Game);
}

// The title's transition plays while the routine waits.
void SaveAndLoad::StartNewGame() {
  if (Anim) Anim->SetTrigger("Start");
  links_.clock.Keep(WaitThenSwitch());
}

// links_ is read through this after the 3.5 s wait, so the object must still be alive when the
// routine resumes.
Routine SaveAndLoad::WaitThenSwitch() {
  co_await links_.clock.Wait(3.5);
  links_.switchScreen(ScreenId::Game);
}

void SaveAndLoad::LoadGame() { links_.switchScreen(ScreenId::Game); }

void SaveAndLoad::BackToMain() { links_.switchScreen(ScreenId::Title); }

void SaveAndLoad::isPlaySickHouse() {
  Res.GlobalDate.isPlayWhat = "病栋";
  SaveGlob();
}

void SaveAndLoad::EnterMode(const std::string& mode) {
  const LockedMode* locked = FindLockedMode(mode);
  if (!locked) return;
  GlobalDate& global = Res.GlobalDate;
  // canPlay is the unlocked names run together, so "梦魇恶意" opens both of those modes.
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
    // The 500 shown is literal text and has to be changed together with kModeUnlockPrice.
    if (Node* cost = panel->Find("CostTip"))
      cost->text = "命运点数\r\n需要[500]\r\n当前[" + std::to_string(global.FatePoint) + "]";
  }
}

// Exactly 500 points are enough and leave 0; with 499, or for an unknown mode, nothing changes.
void SaveAndLoad::PointUnLock(const std::string& mode) {
  GlobalDate& global = Res.GlobalDate;
  if (!FindLockedMode(mode) || global.FatePoint < kModeUnlockPrice) return;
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
  if (!CanPlayEnd()) return;
  Res.GlobalDate.isSpecial = "我是你的牢笼";
  SaveGlob();
  links_.switchScreen(ScreenId::Game);
}

void SaveAndLoad::isPlayTrueEnd() {
  if (!CanPlayTrueEnd()) return;
  Res.GlobalDate.isSpecial = "海滩边";
  SaveGlob();
  links_.switchScreen(ScreenId::Game);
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
