#include "game/title/run_card.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/node.hpp"
#include "game/state/run_history.hpp"

namespace dw {

namespace {

// How each way of ending reads: the cause between `before` and `after`, else `plain` (the training
// and a run settled for a new one name no cause).
struct EndWords {
  std::string_view ended, before, after, plain;
};
constexpr std::array<EndWords, 4> kEndWords = {{
    {"death", "倒在了「", "」面前", "倒在了梦里"},
    {"ending", "抵达结局「", "」", "走到了梦的尽头"},
    {"training", "", "", "通过了梦海的训练"},
    {"abandoned", "", "", "为新的梦境让了路"},
}};
constexpr std::string_view kWokeUp = "这场梦醒了";  // a record of a kind this game does not know

constexpr std::string_view kApart = " · ";
constexpr std::string_view kEllipsis = "…";

std::string HowItEnded(const RunRecord& run) {
  for (const EndWords& words : kEndWords) {
    if (words.ended != run.Ended) continue;
    if (run.Cause.empty() || words.before.empty()) return std::string(words.plain);
    return std::string(words.before) + run.Cause + std::string(words.after);
  }
  return std::string(kWokeUp);
}

// A Latin letter or digit is about half as wide as a Chinese character (a little more, to be safe).
constexpr float kNarrow = 0.6f;

// The bytes of the character that starts with `lead`, and its width in Chinese characters.
size_t CharBytes(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }
float CharWidth(unsigned char lead) { return lead < 0x80 ? kNarrow : 1.0f; }

// A text that must stay on one line `width` units wide at `fontSize`: cut, with an ellipsis, where
// it would run over.
std::string OneLine(const std::string& text, float width, float fontSize) {
  const float room = fontSize > 0 ? width / fontSize : 0;
  float used = 0;
  size_t cut = 0;  // where to cut so that the ellipsis fits too
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    used += CharWidth(lead);
    if (used > room) return text.substr(0, cut) + std::string(kEllipsis);
    at = std::min(text.size(), at + CharBytes(lead));
    if (used + 1 <= room) cut = at;
  }
  return text;
}

}  // namespace

RunCardTexts RunCardOf(const RunRecord& run) {
  RunCardTexts texts;
  texts.head = run.Mode;
  if (!run.Left.empty() || !run.Right.empty()) texts.head += std::string(kApart) + run.Left + "与" + run.Right;
  texts.date = run.Date;
  texts.line = HowItEnded(run);
  if (run.Day > 0) texts.line += std::string(kApart) + "第" + std::to_string(run.Day) + "天";
  texts.line += std::string(kApart) + std::to_string(run.FightCount) + "场战斗" + std::string(kApart) + "获得" +
                std::to_string(run.FatePoint) + "命运点数";
  if (run.Relics.empty()) {
    texts.relics = "这一轮没有收集遗物";
  } else {
    texts.relics = "收集了" + std::to_string(run.Relics.size()) + "件遗物：";
    for (size_t i = 0; i < run.Relics.size(); ++i) texts.relics += (i ? "、" : "") + run.Relics[i];
  }
  return texts;
}

void FillRunCard(Node& card, const RunRecord& run) {
  const RunCardTexts texts = RunCardOf(run);
  const std::pair<const char*, const std::string*> parts[] = {
      {"Head", &texts.head}, {"Date", &texts.date}, {"Line", &texts.line}, {"Relics", &texts.relics}};
  for (const auto& [name, text] : parts)
    if (Node* node = card.Find(name)) node->text = OneLine(*text, node->rect.w, node->fontSize);
}

}  // namespace dw
