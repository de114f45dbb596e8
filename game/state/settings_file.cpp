#include "game/state/settings_file.hpp"

#include <algorithm>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/record_read.hpp"
#include "game/audio/audio_con.hpp"
#include "game/state/damaged_save.hpp"

DW_RECORD_IO(dw::SettingsDate)

namespace dw {

namespace {

constexpr double kChangeRest = 0.5;  // seconds without a further change before it is written

// Brings `value` into [low, high]; `wrong` says what it was when it was not.
void Clamp(const char* member, int& value, int low, int high, std::vector<std::string>& wrong) {
  const int kept = std::clamp(value, low, high);
  if (kept == value) return;
  wrong.push_back(std::string(member) + " " + std::to_string(value) + " 不在 " + std::to_string(low) + " 到 " +
                  std::to_string(high) + " 之间，改为 " + std::to_string(kept));
  value = kept;
}

// What of `settings` is out of range, brought into range or left out, a line each.
std::vector<std::string> CheckRanges(SettingsDate& settings) {
  std::vector<std::string> wrong;
  if (!settings.Volumes.empty() && settings.Volumes.size() != static_cast<size_t>(kBgmCount)) {
    wrong.push_back("Volumes 有 " + std::to_string(settings.Volumes.size()) + " 个音量，应为 " + std::to_string(kBgmCount) +
                    " 个，改用默认音量");
    settings.Volumes.clear();
  }
  const auto outside = [](float volume) { return !(volume >= 0.0f && volume <= 1.0f); };
  if (std::any_of(settings.Volumes.begin(), settings.Volumes.end(), outside)) {
    wrong.push_back("Volumes 有不在 0 到 1 之间的音量，已调到范围之内");
    for (float& volume : settings.Volumes) volume = std::clamp(volume, 0.0f, 1.0f);
  }
  Clamp("TextSpeed", settings.TextSpeed, kMinTextSpeed, kMaxTextSpeed, wrong);
  Clamp("GameSpeed", settings.GameSpeed, kMinGameSpeed, kMaxGameSpeed, wrong);
  if ((settings.Width != 0 || settings.Height != 0) && !WindowSizeInBounds(settings.Width, settings.Height)) {
    wrong.push_back("窗口大小 " + std::to_string(settings.Width) + "x" + std::to_string(settings.Height) +
                    " 没有屏幕能显示，改用默认大小");
    settings.Width = settings.Height = 0;
  }
  return wrong;
}

// The notice for the values of `file` that were out of range; empty when none was.
std::string RangeNotice(const std::string& file, const std::vector<std::string>& wrong) {
  if (wrong.empty()) return "";
  std::string notice = "设置文件 " + file + " 中有不可用的值，本次已改正：";
  for (const std::string& line : wrong) notice += "\n" + line;
  return notice;
}

}  // namespace

KeptSettingsRead ReadKeptSettings(DataDir& saves) {
  KeptSettingsRead read;
  std::string error;
  if (const auto text = saves.Read(kSettingsFile)) {
    if (RecordFromJson(*text, read.settings, error)) {
      read.notice = RangeNotice(kSettingsFile, CheckRanges(read.settings));
    } else {
      read.writable = SetAsideDamaged(saves, kSettingsFile, error, "本次使用默认设置",
                                      [&read](const std::string& notice) { read.notice = notice; });
    }
  } else if (const auto old = saves.Read(kOldWindowFile)) {
    // Its members are the window's of this record; written in the settings file, it is not read again.
    read.folded = true;
    if (RecordFromJson(*old, read.settings, error))
      read.notice = RangeNotice(kOldWindowFile, CheckRanges(read.settings));
    else
      read.notice = std::string("旧的窗口设置 ") + kOldWindowFile + " 无法读取，本次使用默认设置；它仍留在存档文件夹中。\n(" + error + ")";
  }
  return read;
}

void KeptSettings::Keep(DataDir& saves, const KeptSettingsRead& read, Notify notify) {
  values = read.settings;
  values.Version = kSettingsVersion;  // what this version writes is of its own form
  saves_ = read.writable ? &saves : nullptr;  // the player was told why not
  notify_ = std::move(notify);
  if (read.folded) Write();
}

void KeptSettings::StopKeeping() {
  if (unsavedFor_) Write();
  saves_ = nullptr;
  notify_ = {};
}

void KeptSettings::Changed() { Write(); }

void KeptSettings::ChangedSoon() { unsavedFor_ = 0; }

void KeptSettings::Pass(double seconds) {
  if (!unsavedFor_) return;
  *unsavedFor_ += seconds;
  if (*unsavedFor_ >= kChangeRest) Write();
}

void KeptSettings::Write() {
  unsavedFor_.reset();
  if (!saves_) return;
  std::string error;
  if (saves_->Write(kSettingsFile, RecordToJson(values), &error) || toldFailure_) return;
  toldFailure_ = true;
  if (notify_) notify_("设置无法保存，本次改动只在这次游戏中有效。\n" + error);
}

}  // namespace dw
