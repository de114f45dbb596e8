#pragma once
// How a value command reads on the screen: "增加生限15" is "生命上限+15", "减少金币10" is "金币-10".
// The commands keep their short forms; only what the player reads is spelled out.
#include <string>
#include <string_view>

namespace dw {

// The word the screen uses for a value a command names by its two characters ("生限" → "生命上限");
// a value without a longer word is its own word.
std::string ValueWord(std::string_view value);

// A change as the player reads it: the value's word, "+" or "-" for the direction "增加" or "减少",
// then the amount. Another direction stays written out before the word ("提高力量5").
std::string ChangeWords(std::string_view direction, std::string_view value, int amount);

// A run command ("增加力量01": direction, value, two digits) as the player reads it ("力量+1").
std::string RunCommandWords(std::string_view command);

}  // namespace dw
