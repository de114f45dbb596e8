#pragma once
// What each tower map is: the place its description names, a short passage about it, and the
// picture of the place behind its map and its battles.
#include <string_view>

namespace dw {

struct TowerStory {
  std::string_view tower;
  std::string_view header;    // the place it lies in; empty for the tower's own name
  std::string_view backdrop;  // a background picture of the place
  std::string_view passage;
  bool depth = false;         // the nightmare tells how deep the doctor has gone
};

// The story of the tower of that name, or nullptr for a tower without one.
const TowerStory* FindTowerStory(std::string_view tower);

}  // namespace dw
