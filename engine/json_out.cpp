/*
 * Appends JSON text to one string, and Separate decides where commas go. The caller must pair
 * Begin with End and give a value after each Key, as nothing here checks the order.
 */
#include "engine/json_out.hpp"

#include <charconv>
#include <cmath>

namespace dw {

// One flag serves all depths, because a container just closed is itself an element before the
// next. Key a, Int 1, Key b gives "a":1,"b": in turn.
void JsonOut::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) text_ += ',';
  first_ = false;
}

void JsonOut::Key(std::string_view key) {
  String(key);
  text_ += ':';
  afterKey_ = true;
}

void JsonOut::Int(std::int64_t value) {
  Separate();
  text_ += std::to_string(value);
}

void JsonOut::Unsigned(std::uint64_t value) {
  Separate();
  text_ += std::to_string(value);
}

void JsonOut::Raw(std::string_view json) {
  Separate();
  text_ += json;
}

void JsonOut::Float(float value) {
  Separate();
  if (!std::isfinite(value)) value = 0.0f;  // JSON has no NaN or infinity; such a value is a bug upstream
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest text that reads back
  std::string_view written(buffer, static_cast<size_t>(end - buffer));
  text_ += written;
  // Keeps a whole number a float when read back: 3 becomes 3.0, while 1e+20 stays as it is.
  if (written.find_first_of(".e") == std::string_view::npos) text_ += ".0";
}

void JsonOut::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonOut::String(std::string_view value) {
  Separate();
  text_ += '"';
  // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as below 0x20.
  for (unsigned char c : value) {
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          text_ += "\\u00";
          text_ += hex[c >> 4];
          text_ += hex[c & 15];
        } else {
          text_ += static_cast<char>(c);
        }
    }
  }
  text_ += '"';
}

}  // namespace dw
