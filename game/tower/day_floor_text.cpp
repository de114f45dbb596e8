#include "game/tower/day_floor_text.hpp"

namespace dw {

namespace {

constexpr std::string_view kApart = " · ";

}  // namespace

std::string DayFloorText(int day, std::string_view tower, int floor, int floors) {
  // The run's day count starts at 0, on the first day.
  const std::string days = "第" + std::to_string(day + 1) + "天";
  if (tower.empty()) return days;
  if (floors <= 0) return std::string(tower) + "\n" + days;
  return std::string(tower) + "\n" + days + std::string(kApart) +
         (floor > 0 ? "第" + std::to_string(floor) + "/" + std::to_string(floors) + "层" : "入口");
}

}  // namespace dw
