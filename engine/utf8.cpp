#include "engine/utf8.hpp"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace dw::utf8 {

namespace {

// The byte offset after the code point that starts at `pos`; an invalid byte is one code point.
size_t NextOffset(std::string_view text, size_t pos) {
  const char* begin = text.data() + pos;
  const char* it = begin;
  // A code point takes at most four bytes; looking no further keeps each step short.
  if (::utf8::find_invalid(begin, text.data() + std::min(text.size(), pos + 4)) == begin) return pos + 1;
  ::utf8::unchecked::next(it);
  return pos + static_cast<size_t>(it - begin);
}

// The byte offset `count` code points after offset `from`, or the text's size if it has fewer.
size_t Offset(std::string_view text, size_t from, size_t count) {
  for (size_t pos = from; pos < text.size(); pos = NextOffset(text, pos)) {
    if (count-- == 0) return pos;
  }
  return text.size();
}

}  // namespace

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); pos = NextOffset(text, pos)) ++count;
  return count;
}

std::string Sub(std::string_view text, size_t start, size_t count) {
  const size_t begin = Offset(text, 0, start);
  return std::string(text.substr(begin, Offset(text, begin, count) - begin));
}

bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  int value = 0;
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return false;
  out = value;
  return true;
}

int LeadingInt(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Too many digits for an int: the nearest int, not a wrong small number.
  if (result.ec == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return value;
}

}  // namespace dw::utf8
