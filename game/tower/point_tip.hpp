#pragma once
// What a map point explains to a resting pointer: its kind and what it holds, from its record.
#include <string>

#include "game/content/tower_records.hpp"

namespace dw {

// "[战斗]\n敌人：A、B", "[事件]名字", "[剧情]名字", "[商店]...", ...; "" for a point of no kind.
std::string PointTip(const TowerPointDate& point);

}  // namespace dw
