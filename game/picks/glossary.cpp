/*
 * Explains game keywords from one fixed table. Card, relic and gift texts are scanned for the
 * keywords they contain, while a state badge asks for one keyword by its exact name. Both ways end
 * in LineOf, which picks the wording for the holder and builds the one line that depends on a
 * number.
 */
#include "game/picks/glossary.hpp"

#include <algorithm>
#include <array>

namespace dw {

namespace {

struct GlossaryEntry {
  std::string_view keyword;
  std::string_view line;        // as texts use the word, and as the state works on an enemy
  std::string_view playerLine = {};  // the state on the player, where it works otherwise
};

// The table leaves this keyword's line empty because LineOf builds it at each call.
constexpr std::string_view kWoven = "编织";  // its line names the dream's upkeep

// Lines come out in this order. The size must equal the number of entries: a spare slot would have
// an empty keyword, which is found in every text and would add a blank line.
constexpr std::array<GlossaryEntry, 27> kGlossary = {{
    {"力量", "[力量]每点力量提升5%的伤害"},
    {"兴奋", "[兴奋]每点兴奋提升1点伤害,回合结束后消失"},
    {"敏捷", "[敏捷]每点敏捷提升5%的护甲"},
    {"警惕", "[警惕]每点警惕提升1点护甲,回合结束后消失"},
    {"智力", "[智力]每点智力提升15%燃烧、中毒、撕裂等及临时属性获得值"},
    {"启迪", "[启迪]每点启迪提升1点属性获取，回合结束后消失"},
    {"血肉", "[血肉]加强朽坏系列的特殊卡牌"},
    {kWoven, ""},
    {"燃烧", "[燃烧]回合结束时造成层数伤害，持续2回合，每次施加时刷新持续时间",
     "[燃烧]卡牌生效时将被消耗，并减少1层，回合结束时减少1层"},
    {"诅咒", "[诅咒]在该效果消失时造成层数平方值的伤害，初次获得该效果后的3回合消失"},
    {"迷茫", "[迷茫]叠加到一定层数时使目标昏迷，触发昏迷后需叠加的层数上升"},
    {"中毒", "[中毒]每回合造成层数一半的伤害，触发后衰减10%", "[中毒]回合结束时受到层数伤害，随后减少1层"},
    {"撕裂", "[撕裂]敌人进行攻击时，受到层数伤害"},
    {"弱点", "[弱点]下次受到较高伤害时，伤害增加50%"},
    {"免疫", "[免疫]免疫下次受到的负面效果"},
    {"流血", "[流血]卡牌生效时受到层数伤害，随后层数+1，回合结束时清除"},
    {"迷惑", "[迷惑]看不清生命、能量与卡牌说明，持续层数回合"},
    {"残废", "[残废]卡牌造成的伤害减半，持续层数回合"},
    {"脆弱", "[脆弱]卡牌获得的护甲减半，持续层数回合"},
    {"共感", "[共感]受到伤害时，主要敌人失去等量生命；造成伤害时，自身失去等量生命，每次触发消耗1层"},
    {"反击", "[反击]敌人本回合的反击层数，回合结束时清空"},
    {"眩晕", "[眩晕]跳过本回合的行动"},
    {"坚甲", "[坚甲]护甲在回合结束时不会消失"},
    {"消耗", "[消耗]使用后移除卡牌"},
    {"虚无", "[虚无]使用后或回合结束后移除卡牌"},
    {"保留", "[保留]回合结束时保留卡牌"},
    {"属性转化", "[转化]将力量与敏捷中的较多属性转化为较少属性"},
}};

// A present value is named even when it is 0; with 3 the line ends in "消耗3层". Only an absent value
// gives the general wording.
std::string WovenLine(DreamUpkeep upkeep) {
  if (upkeep) return "[编织]进入噩梦后每回合消耗" + std::to_string(*upkeep) + "层";
  return "[编织]进入噩梦后每回合消耗若干层，且每回合多消耗1层，耗尽时离开噩梦";
}

std::string LineOf(const GlossaryEntry& entry, StateHolder holder, DreamUpkeep upkeep) {
  if (entry.keyword == kWoven) return WovenLine(upkeep);
  return std::string(holder == StateHolder::Player && !entry.playerLine.empty() ? entry.playerLine : entry.line);
}

}  // namespace

// A plain substring search: a keyword counts inside a longer word too, and gives one line however
// often it occurs.
std::vector<std::string> GlossaryLines(std::string_view text, DreamUpkeep upkeep) {
  std::vector<std::string> lines;
  // Texts speak of the states they lay on enemies.
  for (const GlossaryEntry& entry : kGlossary)
    if (text.find(entry.keyword) != std::string_view::npos) lines.push_back(LineOf(entry, StateHolder::Enemy, upkeep));
  return lines;
}

std::string KeywordTip(std::string_view text, DreamUpkeep upkeep) {
  std::string tip;
  for (const std::string& line : GlossaryLines(text, upkeep)) tip += (tip.empty() ? "" : "\n") + line;
  return tip;
}

// Unlike the text search, this needs the whole word to match.
std::string StateLine(std::string_view keyword, StateHolder holder, DreamUpkeep upkeep) {
  const auto entry = std::find_if(kGlossary.begin(), kGlossary.end(), [&](const GlossaryEntry& e) { return e.keyword == keyword; });
  return entry == kGlossary.end() ? std::string() : LineOf(*entry, holder, upkeep);
}

}  // namespace dw
