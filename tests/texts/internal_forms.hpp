#pragma once
// The forms that must never reach the screen: what the content and the rules write for themselves
// (deck entries "1/噩梦残片/1", value commands "增加力量01", short forms "生限", "??????" in place of a
// word), ASCII separators inside Chinese texts, English member names, and the other words for a
// thing the game names with one word only (遗物, 金币, 命运点数).
#include <string>
#include <string_view>
#include <vector>

namespace dw::testing_support {

// What is wrong with a text the player can see, one line per form found; empty when it is clean.
std::vector<std::string> InternalForms(std::string_view text);

// The faults of every text of a list, each line naming where the text was found.
struct ShownText {
  std::string where, text;
};
std::vector<std::string> TextFaults(const std::vector<ShownText>& texts);

}  // namespace dw::testing_support
