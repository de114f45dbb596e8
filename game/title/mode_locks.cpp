/*
 * Links the mode menu's buttons to the cross-run record: the constructor looks up each button's
 * nodes once, and Fresh then derives badge, note and colour from the record's canPlay alone.
 */
#include "game/title/mode_locks.hpp"

#include <array>

#include "engine/node.hpp"
#include "game/screens/date_screen.hpp"
#include "game/title/dream_entry.hpp"

namespace dw {

namespace {

struct ModeButton {
  const char* mode;
  const char* button;
  bool lockable;
};
constexpr std::array<ModeButton, 4> kModeButtons = {{
    {"病栋", "SickHouse", false},
    {"梦魇", "Dream", true},
    {"恶意", "Malice", true},
    {"训练", "Train", true},
}};

}  // namespace

std::string ModeUnlockNote() { return "需要" + std::to_string(kModeUnlockPrice) + "命运点数解锁"; }

ModeLocks::ModeLocks(DateScreen& screen) : global_(screen.Res.GlobalDate) {
  Node& panel = screen.Need(screen.Canvas, "StoryChose/Panel");
  for (const ModeButton& entry : kModeButtons) {
    Node& button = screen.Need(panel, entry.button);
    marks_.push_back({entry.mode, entry.lockable, entry.lockable ? &screen.Need(button, "Lock") : nullptr,
                      &screen.Need(button, "Note")});
  }
  Fresh();
  // The callback keeps `this`, so the object must outlive the clock's calls to it.
  screen.clock.EachFrame([this](float) { Fresh(); });
}

void ModeLocks::Fresh() {
  for (const Marks& marks : marks_) {
    // canPlay is one string searched for the mode's name, so no mode's name may be contained in
    // another's. While it is empty, all three lockable modes stay locked.
    const bool locked = marks.lockable && global_.canPlay.find(marks.mode) == std::string::npos;
    if (marks.lock) marks.lock->shown = locked;
    marks.note->text = locked ? ModeUnlockNote() : DreamTitleOf(marks.mode).subtitle;
    marks.note->textColor = locked ? Color{240, 180, 120, 255} : Color{185, 198, 232, 255};
  }
}

}  // namespace dw
