#include "game/run/value_words.hpp"

#include <array>
#include <utility>

#include "engine/utf8.hpp"
#include "game/run/run_keywords.hpp"

namespace dw {

namespace {

// The values whose two characters are not the word the screens use for them: short forms, and the
// roaming enemy's 金钱 for gold.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLongWords = {{
    {"生限", "生命上限"},
    {"骰子", "特殊骰子"},
    {"金钱", "金币"},
}};

}  // namespace

std::string ValueWord(std::string_view value) {
  for (const auto& [shortForm, word] : kLongWords)
    if (shortForm == value) return std::string(word);
  return std::string(value);
}

std::string ChangeWords(std::string_view direction, std::string_view value, int amount) {
  const std::string number = std::to_string(amount);
  if (direction == run_keywords::kIncrease) return ValueWord(value) + "+" + number;
  if (direction == run_keywords::kDecrease) return ValueWord(value) + "-" + number;
  return std::string(direction) + ValueWord(value) + number;
}

std::string RunCommandWords(std::string_view command) {
  // A malformed amount (too short, not two digits) reads as 0, as the command itself does.
  return ChangeWords(utf8::Sub(command, 0, 2), utf8::Sub(command, 2, 2), utf8::LeadingInt(utf8::Sub(command, 4, 2)));
}

}  // namespace dw
