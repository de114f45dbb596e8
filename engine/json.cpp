/*
 * Parses JSON text without throwing and turns a failure into a message with line and column. The
 * first parse only tells whether the text is valid; a second one runs on failure alone, to learn
 * where it broke.
 */
#include "engine/json.hpp"

namespace dw {

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  // Blank text gets its own message, and `out` is left as it was.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "the file is empty";
    return false;
  }
  out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!out.is_discarded()) return true;
  // Find where it broke: walk the text with a callback-free sax parse to get the byte position.
  struct Sax : nlohmann::json_sax<Json> {
    size_t position = 0;
    std::string what;
    // Returning true from an event keeps the walk going until it reaches the error.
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
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < sax.position && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  error = "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column);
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
    // The parser stores non-negative integers as unsigned and negative ones as signed. A value
    // written 3.0 is a float.
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number with a fraction";
    default: return "something else";
  }
}

}  // namespace dw
