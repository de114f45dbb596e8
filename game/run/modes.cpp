/*
 * Keeps the modes in one constant table and finds a row by mode name or hub argument. Results
 * point into that table, so they stay valid.
 */
#include "game/run/modes.hpp"

#include <array>

namespace dw {

namespace {

constexpr std::array<ModeInfo, 4> kModes = {{
    {"病栋", "病栋", "SickHouse", "病栋", true, "序幕实验", "警戒的病栋"},
    {"梦魇", "间隙", "Dream", "梦境间隙", true, "梦魇序章", "无限梦魇"},
    {"恶意", "恶意", "Malice", "空间夹层", true, "逃离序章", "表层廊道"},
    {"训练", "训练", "Train", "训前准备", false, "梦海的训练", ""},
}};

}  // namespace

const ModeInfo& ModeOf(std::string_view mode) {
  for (const ModeInfo& info : kModes)
    if (info.mode == mode) return info;
  // The first row is the fallback, so its position matters.
  return kModes[0];
}

const ModeInfo* ModeOfHub(std::string_view hub) {
  for (const ModeInfo& info : kModes)
    if (info.hub == hub) return &info;
  return nullptr;
}

}  // namespace dw
