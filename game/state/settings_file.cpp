#include "game/state/settings_file.hpp"

#include <algorithm>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/record_read.hpp"
#include "game/audio/audio_con.hpp"
#include "game/state/damaged_save.hpp"
#include "game/state/fault_reason.hpp"

DW_RECORD_IO(dw::SettingsDate)

namespace dw {

namespace {

constexpr double kChangeRest = 0.5;  // seconds without a further change before it is written

// Brings each number that has a range into it, with a line in `wrong` for each that was not.
struct RangeCheck {
  std::vector<std::string>& wrong;
  template <class T> void operator()(const char*, T&) {}
  void operator()(const char*, int& value, Within within) {
    const int kept = std::clamp(value, within.low, within.high);
    if (kept == value) return;
    wrong.push_back(std::string(within.said) + " " + std::to_string(value) + " 不在 " + std::to_string(within.low) + " 到 " +
                    std::to_string(within.high) + " 之间，改为 " + std::to_string(kept));
    value = kept;
  }
};

// What of `settings` is out of range, brought into range or left out, a line each.
std::vector<std::string> CheckRanges(SettingsDate& settings) {
  std::vector<std::string> wrong;
  if (!settings.Volumes.empty() && settings.Volumes.size() != static_cast<size_t>(kBgmCount)) {
    wrong.push_back("音量设置有 " + std::to_string(settings.Volumes.size()) + " 个，应为 " + std::to_string(kBgmCount) +
                    " 个，改用默认音量");
    settings.Volumes.clear();
  }
  const auto outside = [](float volume) { return !(volume >= 0.0f && volume <= 1.0f); };
  if (std::any_of(settings.Volumes.begin(), settings.Volumes.end(), outside)) {
    wrong.push_back("有的音量不在 0 到 1 之间，已调到范围之内");
    for (float& volume : settings.Volumes) volume = std::clamp(volume, 0.0f, 1.0f);
  }
  RangeCheck check{wrong};
  SettingsDate::Fields(settings, check);
  if ((settings.Width != 0 || settings.Height != 0) && !WindowSizeInBounds(settings.Width, settings.Height)) {
    wrong.push_back("窗口大小 " + std::to_string(settings.Width) + "x" + std::to_string(settings.Height) +
                    " 没有屏幕能显示，改用默认大小");
    settings.Width = settings.Height = 0;
  }
  return wrong;
}

// `notice` with the values of `file` that were out of range after it.
void TellRanges(std::string& notice, const std::string& file, const std::vector<std::string>& wrong) {
  if (wrong.empty()) return;
  notice += (notice.empty() ? "" : "\n") + ("设置文件 " + file + " 中有不可用的值，本次已改正：");
  for (const std::string& line : wrong) notice += "\n" + line;
}

}  // namespace

SettingsDate KeptSettings::Read(DataDir& saves, std::string& notice) {
  read_ = {};
  told_.clear();
  folded_ = false;
  file_.emplace(saves, kSettingsFile, "设置文件", "本次使用默认设置", [this](const std::string& told) { told_ = told; });
  if (saves.ReadText(kSettingsFile).found != FileText::Found::Missing) {
    if (file_->Read(read_)) TellRanges(told_, kSettingsFile, CheckRanges(read_));
  } else if (const FileText old = saves.ReadText(kOldWindowFile); old.found != FileText::Found::Missing) {
    // Its members are the window's of this record; written in the settings file, it is not read again.
    folded_ = true;
    std::string error;
    if (old.found == FileText::Found::Text && RecordFromJson(old.text, read_, error))
      TellRanges(told_, kOldWindowFile, CheckRanges(read_));
    else
      told_ = std::string("旧的窗口设置 ") + kOldWindowFile + " 无法读取，本次使用默认设置；它仍留在存档文件夹中。\n" +
              (error.empty() ? "（" + PlayerReason(old.fault) + "）" : DamageDetail(error));
  }
  notice = told_;
  return read_;
}

void KeptSettings::Keep(Notify notify) {
  values = read_;
  notify_ = std::move(notify);
  keeping_ = true;
  if (folded_) Write();
}

void KeptSettings::StopKeeping() {
  if (unsavedFor_) Write();
  keeping_ = false;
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
  if (!keeping_ || !file_) return;
  std::string error;
  // A file kept as it was found refuses without a word: the player was told when it was read.
  if (file_->Write(values, error) || error.empty() || toldFailure_) return;
  toldFailure_ = true;
  if (notify_) notify_("设置无法保存，本次改动只在这次游戏中有效。\n" + error);
}

}  // namespace dw
