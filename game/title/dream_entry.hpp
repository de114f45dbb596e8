#pragma once
// The wait between choosing the story mode and the game screen: the picker goes dark, the dream's
// title and a line under it come up over the black and fade again, so the game screen opens from
// black (its opening dialogue fades in from black). The black covers the picker and its back button
// is disabled, so neither a click nor Esc leaves it while the run is on its way. Only looks: the wait itself and what follows it are
// the persistence controller's.
#include <string>

namespace dw {

class Clock;
class DateScreen;
class Node;
struct GlobalDate;

// How dark the screen is and how clearly the title shows, each 0 to 1, `seconds` into the wait.
struct DreamEntryLook {
  float black = 0;
  float title = 0;
};
DreamEntryLook DreamEntryAt(double seconds);

// The title and the line under it of a mode ("病栋", ...); an unknown mode gets its own name alone.
struct DreamTitle {
  std::string title;
  std::string subtitle;
};
DreamTitle DreamTitleOf(const std::string& mode);

class DreamEntry {
 public:
  // The black panel "StoryChose"/"DreamEntry" with its texts "Title" and "Subtitle", shown when
  // the persistence controller's wait begins.
  explicit DreamEntry(DateScreen& screen);
  DreamEntry(const DreamEntry&) = delete;
  DreamEntry& operator=(const DreamEntry&) = delete;

 private:
  // The wait has begun: the chosen mode's title, over a screen going dark.
  void Begin();
  void Frame();

  Node& overlay_;
  Node& title_;
  Node& subtitle_;
  Node& back_;  // the picker's "Close"
  Clock& clock_;
  const GlobalDate& global_;
  double start_ = 0;
  bool running_ = false;
};

}  // namespace dw
