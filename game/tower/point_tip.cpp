/*
 * Builds a map point's tooltip from its record, one entry per kind that is set, so a point of
 * several kinds lists them all in the order tested.
 */
#include "game/tower/point_tip.hpp"

#include <string_view>

namespace dw {

namespace {

// The enemies of a battle text "左/中/右", in that order; "1" leaves a slot empty.
std::string Enemies(std::string_view battle) {
  std::string names;
  while (!battle.empty()) {
    const size_t slash = battle.find('/');
    // Without a slash the length is npos and the rest of the text is taken; "A/1/B" yields A,
    // skips "1", then ends with B, giving "A、B".
    const std::string_view name = battle.substr(0, slash);
    if (!name.empty() && name != "1") names += (names.empty() ? "" : "、") + std::string(name);
    battle = slash == std::string_view::npos ? std::string_view() : battle.substr(slash + 1);
  }
  return names;
}

}  // namespace

std::string PointTip(const TowerPointDate& point) {
  std::string tip;
  const auto add = [&tip](const std::string& line) { tip += (tip.empty() ? "" : "\n") + line; };
  if (!point.Fight.empty()) add("[战斗]敌人：" + Enemies(point.Fight) + "\n击倒中间的主要敌人即可获胜");
  if (!point.Dia.empty()) add("[剧情]" + point.Dia);
  if (point.isRest) add("[休息]从几项休整中选择一项");
  if (point.isShop) add("[商店]用金币购买卡牌");
  if (point.isCardUp) add("[强化]升级一张卡牌");
  if (point.isThing) add("[事件]" + point.Thing.Name);
  return tip;
}

}  // namespace dw
