#include "game/tower/day_floor_text.hpp"

namespace dw {

namespace {

constexpr std::string_view kApart = " · ";
constexpr std::string_view kPrologue = "序幕";

}  // namespace

std::string DayFloorText(int day, std::string_view tower, int floor, int floors) {
  // The story counts its days as the run does: day 0 is the prologue, the ninth day is day 9.
  const std::string days = day > 0 ? "第" + std::to_string(day) + "天" : std::string(kPrologue);
  if (tower.empty()) return days;
  if (floors <= 0) return std::string(tower) + "\n" + days;
  return std::string(tower) + "\n" + days + std::string(kApart) +
         (floor > 0 ? "第" + std::to_string(floor) + "/" + std::to_string(floors) + "层" : "入口");
}

}  // namespace dw
