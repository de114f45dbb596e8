#pragma once
// The four modes and what each brings: its hub, the hub's identity text, whether the hub shows
// random entries, its opening dialogue and its first map.
#include <string_view>

namespace dw {

struct ModeInfo {
  std::string_view mode;      // GlobalDate::isPlayWhat
  std::string_view hub;       // the argument of EnterSickHouse
  std::string_view hubChild;  // the hub's child of "SickHouse"
  std::string_view identity;  // the hub's "Message"/"Identity"/"Text"
  bool randomEntries;         // three draws from the hub's "List"
  std::string_view opening;
  std::string_view firstMap;  // "" for the training, which opens in its hub
};

// The mode's row; the story's for an unknown or empty mode.
const ModeInfo& ModeOf(std::string_view mode);
// The row whose hub argument is `hub`, or nullptr.
const ModeInfo* ModeOfHub(std::string_view hub);

}  // namespace dw
