#include "game/title/dream_entry.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/node.hpp"
#include "game/screens/date_screen.hpp"

namespace dw {

namespace {

constexpr double kWait = 3.5;  // the persistence controller's wait before the game screen
// The screen goes dark first; the title comes up once it nearly is, and is gone before the end so
// the game screen's own fade starts from plain black.
constexpr double kDarkBy = 0.8;
constexpr double kTitleFrom = 0.5, kTitleFull = 1.1, kTitleFades = 2.7, kTitleGone = 3.3;

struct ModeTitle {
  const char* mode;
  const char* subtitle;
};
constexpr std::array<ModeTitle, 4> kModeTitles = {{
    {"病栋", "九个日夜，从实验之夜开始"},
    {"梦魇", "梦境间隙之下，无尽的梦魇"},
    {"恶意", "折叠的廊道深处"},
    {"训练", "梦海之上的训练"},
}};

float Ramp(double seconds, double from, double to) {
  return static_cast<float>(std::clamp((seconds - from) / (to - from), 0.0, 1.0));
}

std::uint8_t Alpha(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

DreamEntryLook DreamEntryAt(double seconds) {
  return {Ramp(seconds, 0, kDarkBy), Ramp(seconds, kTitleFrom, kTitleFull) - Ramp(seconds, kTitleFades, kTitleGone)};
}

DreamTitle DreamTitleOf(const std::string& mode) {
  for (const ModeTitle& entry : kModeTitles)
    if (mode == entry.mode) return {mode, entry.subtitle};
  return {mode, ""};
}

DreamEntry::DreamEntry(DateScreen& screen)
    : overlay_(screen.Need(screen.Canvas, "StoryChose/DreamEntry")),
      title_(screen.Need(overlay_, "Title")),
      subtitle_(screen.Need(overlay_, "Subtitle")),
      back_(screen.Need(screen.Canvas, "StoryChose/Panel/Close")),
      clock_(screen.clock),
      global_(screen.Res.GlobalDate) {
  overlay_.shown = false;
  screen.Persist.OnStartWait = [this] { Begin(); };
  clock_.EachFrame([this](float) { Frame(); });
}

void DreamEntry::Begin() {
  const DreamTitle dream = DreamTitleOf(global_.Mode());
  title_.text = dream.title;
  subtitle_.text = dream.subtitle;
  start_ = clock_.Now();
  running_ = true;
  back_.interactable = false;
  Frame();
}

void DreamEntry::Frame() {
  if (!running_) return;
  const double seconds = clock_.Now() - start_;
  // Still here after the wait: the switch was refused (a save had failed) and its notice is up.
  if (seconds > kWait) {
    running_ = false;
    overlay_.shown = false;
    back_.interactable = true;
    return;
  }
  const DreamEntryLook look = DreamEntryAt(seconds);
  overlay_.shown = true;
  // Never fully clear while shown: a fill that draws stops the clicks meant for the picker beneath.
  overlay_.color.a = std::max<std::uint8_t>(Alpha(look.black), 1);
  title_.textColor.a = Alpha(look.title);
  subtitle_.textColor.a = Alpha(look.title);
}

}  // namespace dw
