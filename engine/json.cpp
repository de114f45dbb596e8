/*
 * Wraps the JSON library's parser so that failures come back as text with a line and column.
 * ParseJson first refuses blank text and text nested too deep, then parses with exceptions off,
 * and parses a second time after a failure just to learn the position.
 */
#include "engine/json.hpp"

namespace dw {

namespace {

// "line 3, column 7" of the byte at `offset`.
std::string Place(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

// Scans the brackets without parsing. Those inside strings do not count, and unmatched ones are
// left for the parser to refuse.
bool CheckJsonDepth(std::string_view text, std::string& error) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The 256th open level passes and the 257th is refused.
      if (++depth > kMaxJsonDepth) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " + Place(text, i);
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "the file is empty";
    return false;
  }
  // Comes before the parse, so a value nested too deep is never built.
  if (!CheckJsonDepth(text, error)) return false;
  out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!out.is_discarded()) return true;
  // Find where it broke: walk the text with a callback-free sax parse to get the byte position.
  struct Sax : nlohmann::json_sax<Json> {
    size_t position = 0;
    std::string what;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
      position = pos;
      what = ex.what();
      return false;
    }
  } sax;
  Json::sax_parse(text.begin(), text.end(), &sax);
  // The parser counts the bytes it has read, so the offset is one less: "[1,]" fails at byte 4,
  // offset 3, column 4. Zero is kept apart because subtracting from it would wrap.
  error = "not valid JSON at " + Place(text, sax.position == 0 ? 0 : sax.position - 1);
  return false;
}

const char* JsonKindName(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null: return "nothing";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number with a fraction";
    default: return "something else";
  }
}

}  // namespace dw
