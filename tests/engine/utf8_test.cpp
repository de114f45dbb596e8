/*
 * Text is measured and cut by code point, and a byte that is not valid UTF-8 counts as one unit,
 * so damaged text can still be counted and cut without loss. Two number readers sit beside this:
 * ParseInt takes the whole text or refuses it, while LeadingInt reads what it can and returns a
 * number in every case.
 */
#include "engine/utf8.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace dw {
namespace {

TEST(Utf8Test, LengthCountsCodePointsAndEachInvalidByte) {
  // Some literals are split because a hex escape takes in every hex digit that follows: "\xffb"
  // would be read as one escape.
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"", 0},
      {"abc", 3},
      {"增加金币10", 6},
      {"医生😀", 3},
      {"\xff", 1},
      {"a\xff" "b", 3},
      {"\xe5\xa2", 2},          // a Chinese character cut short
      {"\xe5\xa2" "a", 3},
      {"\xc0\xaf", 2},          // overlong '/'
      {"\xed\xa0\x80", 3},      // a UTF-16 surrogate
      {"\x80\x80好", 3},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(utf8::Length(text), length) << text;
}

TEST(Utf8Test, SubTakesCodePointsClampedToTheText) {
  struct Case {
    std::string text;
    size_t start;
    size_t count;
    std::string expected;
  };
  // A start past the end gives an empty text, and a count that is too large stops at the end. In
  // "a\xff好" the units are a, the stray byte and 好, so start 1 with count 1 returns that byte
  // unchanged.
  const std::vector<Case> cases = {
      {"增加金币10", 0, 2, "增加"},
      {"增加金币10", 2, 2, "金币"},
      {"增加金币10", 4, std::string::npos, "10"},
      {"增加金币10", 5, 10, "0"},
      {"增加金币10", 6, 1, ""},
      {"增加金币10", 99, 1, ""},
      {"增加金币10", 1, 0, ""},
      {"a\xff好", 1, 1, "\xff"},
      {"a\xff好", 2, 1, "好"},
      {"\xe5\xa2" "a", 1, 2, "\xa2" "a"},
      {"", 0, 3, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::Sub(c.text, c.start, c.count), c.expected) << c.text << " " << c.start << " " << c.count;
  }
  // The four characters before the number are skipped, and without a count the rest is taken.
  EXPECT_EQ(utf8::From("减少生命15", 4), "15");
}

TEST(Utf8Test, ParseIntAcceptsOnlyAWholeDecimalInteger) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"0", 0},
      {"15", 15},
      {"007", 7},
      {"-17", -17},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"--1", std::nullopt},
      {"１２", std::nullopt},  // full-width digits
  };
  for (const auto& [text, expected] : cases) {
    // The value is looked at only when ParseInt returns true, so nothing is checked about it after
    // a refusal.
    int value = 12345;
    EXPECT_EQ(utf8::ParseInt(text, value) ? std::optional<int>(value) : std::nullopt, expected) << text;
  }
}

TEST(Utf8Test, LeadingIntReadsTheDigitsAtTheStart) {
  // Reading stops at the first character that is not a digit, so "3.5" gives 3, and no digits at
  // all give 0. A number too large for an int is held at the nearest limit, where ParseInt would
  // refuse it.
  const std::vector<std::pair<std::string, int>> cases = {
      {"12abc", 12}, {"-5回合", -5}, {"3.5", 3},  {"007", 7},     {"abc", 0},
      {"", 0},       {"-", 0},       {"-x", 0},   {" 5", 0},      {"+5", 0},
      {"99999999999", INT_MAX},      {"-99999999999", INT_MIN},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(utf8::LeadingInt(text), expected) << text;
}

}  // namespace
}  // namespace dw
