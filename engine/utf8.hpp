#pragma once
// Texts are UTF-8; where the game counts "characters" it means code points.
#include <string>
#include <string_view>

namespace dw::utf8 {

// Number of code points (invalid bytes count one each).
size_t Length(std::string_view text);
// Code points [start, start + count) (clamped to the text); never throws.
std::string Sub(std::string_view text, size_t start, size_t count = std::string_view::npos);
// The part of `text` from code point `start` to the end.
inline std::string From(std::string_view text, size_t start) { return Sub(text, start); }
// Reads a decimal integer (an optional leading '-' then digits) filling the whole of `text`;
// returns false for anything else or an overflow. Never throws.
bool ParseInt(std::string_view text, int& out);
// Reads the leading decimal digits of `text` (after an optional '-'); 0 if none. Never throws.
int LeadingInt(std::string_view text);

}  // namespace dw::utf8
