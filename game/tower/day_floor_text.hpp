#pragma once
// The counter of where the run is: the day, the tower and the floor the player stands on.
#include <string>
#include <string_view>

namespace dw {

// The tower's name over "第N天 · 第F/T层", day 0 read as "序幕" (the story's own count); `floor` 0
// (nothing walked yet) reads "入口"; without a map no floor is told, without a tower only the day.
std::string DayFloorText(int day, std::string_view tower, int floor, int floors);

}  // namespace dw
