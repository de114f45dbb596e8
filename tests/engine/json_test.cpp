// The JSON reader refuses text nested deeper than any file of the game, naming where, so that no
// copy, comparison or print of a parsed value can recurse past the stack.
#include "engine/json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, NestingIsLimitedAndTheFirstLevelTooDeepNamed) {
  struct Case {
    std::string text;
    const char* error;  // "" when the text parses
  };
  const Case cases[] = {
      {Arrays(256), ""},
      {"[\"" + std::string(1000, '[') + "\"]", ""},            // brackets in a text do not nest
      {"[\"\\\"" + std::string(1000, '{') + "\"]", ""},        // nor after an escaped quote
      {Arrays(257), "nested deeper than 256 levels at line 1, column 257"},
      {"{\"a\":\n\n  " + Arrays(1000000) + "}", "nested deeper than 256 levels at line 3, column 258"},
      {std::string(300, '{'), "nested deeper than 256 levels at line 1, column 257"},
      {"[1,\n2", "not valid JSON at line 2, column 2"},
  };
  for (const Case& c : cases) {
    Json json;
    std::string error;
    EXPECT_EQ(ParseJson(c.text, json, error), std::string(c.error).empty()) << c.text.substr(0, 40);
    EXPECT_EQ(error, c.error) << c.text.substr(0, 40);
    if (error.empty()) {
      EXPECT_EQ(Json(json), json) << "a parsed value copies and compares";
    }
  }
}

}  // namespace
}  // namespace dw
