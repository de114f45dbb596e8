/*
 * Sums up a card pool as short texts for the button that offers it. The button's name selects both
 * the pool and the portrait; the pool's cards are then counted by kind and by glossary keyword,
 * and the counts become two lines of text. The registry is only read, and each call counts afresh,
 * so nothing is kept between calls.
 */
#include "game/run/reward_pools.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "engine/node.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/picks/glossary.hpp"

namespace dw {

namespace {

constexpr size_t kShownKeywords = 3;
constexpr std::string_view kApart = " · ";

bool Deals(const XCardDate& card) {
  return std::any_of(card.Date.begin(), card.Date.end(), [](const CardEffectDate& e) { return e.DamDate.DamCount > 0; });
}
bool Guards(const XCardDate& card) {
  return std::any_of(card.Date.begin(), card.Date.end(), [](const CardEffectDate& e) { return e.ArmDate.Count > 0; });
}

// The keyword of a glossary line "[名]说明".
std::string KeywordOf(const std::string& line) {
  // Searching bytes is enough, as ']' is ASCII and cannot occur inside a multi-byte UTF-8
  // character. A line without a leading '[' or a closing ']' yields "", which KindsOf skips.
  const size_t end = line.find(']');
  return line.size() > 1 && line[0] == '[' && end != std::string::npos ? line.substr(1, end - 1) : "";
}

}  // namespace

PoolKinds KindsOf(const CardType& pool, size_t keywords) {
  PoolKinds kinds;
  std::vector<std::pair<std::string, int>> counted;  // in the order first met, the glossary's per card
  for (const XCardDate& card : pool.AllCard) {
    // Damage is tested first, so a card that both hits and guards counts as damage alone, and the
    // three counts add up to the pool's size.
    int& kind = Deals(card) ? kinds.damage : Guards(card) ? kinds.armour : kinds.other;
    ++kind;
    for (const std::string& line : GlossaryLines(card.CardTease)) {
      const std::string word = KeywordOf(line);
      if (word.empty()) continue;
      auto found = std::find_if(counted.begin(), counted.end(), [&](const auto& entry) { return entry.first == word; });
      if (found == counted.end()) counted.emplace_back(word, 1);
      else ++found->second;
    }
  }
  // The sort must be stable to keep ties in the order first met: counts A 2, B 5, C 2 become B, A,
  // C.
  std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (size_t i = 0; i < counted.size() && i < keywords; ++i) kinds.keywords.push_back(counted[i].first);
  return kinds;
}

std::string KindsLine(const PoolKinds& kinds) {
  std::string line;
  // The first pair is spelled out because the list's element type is deduced from it; the bare
  // braces after it could not supply one.
  for (auto [count, word] : {std::pair{kinds.damage, "伤害"}, {kinds.armour, "护甲"}, {kinds.other, "其他"}}) {
    if (count == 0) continue;
    if (!line.empty()) line += kApart;
    line += word + std::to_string(count);
  }
  return line;
}

void BindPoolPreviews(Screen& screen, Node& reGive) {
  for (const auto& button : reGive.Children())
    for (const char* part : {"Pic", "Kinds", "Keys"}) screen.Need(*button, part);
}

// A name without a pool still gets its picture, while both texts come out empty.
void ShowPoolPreview(Node& button, const AllRes& res) {
  const CardType* pool = res.FindCardPool(button.name);
  const PoolKinds kinds = pool ? KindsOf(*pool, kShownKeywords) : PoolKinds{};
  if (Node* pic = button.Find("Pic")) {
    pic->pictureList = "CharPics";
    // A picture without a file of its own is painted by the window from its name.
    const std::string found = res.CharPics.Find(button.name);
    pic->picture = found.empty() ? button.name : found;
  }
  if (Node* line = button.Find("Kinds")) line->text = KindsLine(kinds);
  std::string keys;
  for (const std::string& word : kinds.keywords) keys += (keys.empty() ? "" : std::string(kApart)) + word;
  if (Node* line = button.Find("Keys")) line->text = keys;
}

}  // namespace dw
