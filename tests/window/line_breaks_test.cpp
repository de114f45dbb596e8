// Line breaks of wrapped texts: a closing mark never starts a line, an opening one never ends one,
// Latin words and numbers stay whole, and the text's own breaks stay where they are.
#include "app/window/line_breaks.hpp"

#include <gtest/gtest.h>

#include "engine/utf8.hpp"

namespace dw {
namespace {

// Every character one unit wide.
int Characters(const std::string& text) { return static_cast<int>(utf8::Length(text)); }

TEST(LineBreaks, BreakAsChineseTypesettingDoes) {
  struct Case {
    const char* text;
    int width;
    const char* broken;
  };
  const Case cases[] = {
      {"一二三四五六", 3, "一二三\n四五六"},
      {"一二三。四五", 3, "一二\n三。四\n五"},     // the full stop takes 三 with it
      {"一二三……四", 3, "一二\n三……\n四"},        // so does an ellipsis, both of its marks
      {"一二「三四」", 3, "一二\n「三\n四」"},     // an opening mark does not end a line
      {"按Tab切换目标", 4, "按Tab\n切换目标"},      // a Latin word stays whole
      {"按下Tab切换", 4, "按下\nTab切\n换"},
      {"超过14张", 3, "超过\n14张"},
      {"生命上限+15", 5, "生命\n上限+15"},           // a sign stays with its number, the number with its word
      {"放弃卡牌 · 金币+10", 9, "放弃卡牌 · \n金币+10"},
      {"每次闲谈，金币+10", 7, "每次闲谈，\n金币+10"},
      {"上限+15", 3, "上限\n+15"},                   // nothing would stay behind
      {"生命上限+150", 5, "生命上限\n+150"},          // the word would not fit beside it
      {"一二三 A+15", 5, "一二三 A\n+15"},           // no Chinese word to keep
      {"力量-3，敏捷+2", 4, "力量\n-3，敏\n捷+2"},
      {"一加+号", 2, "一加\n+号"},                   // a sign before no digit is a mark of its own
      {"造成[4]点伤害", 4, "造成\n[4]点\n伤害"},     // a bracketed number keeps its brackets
      {"一二\n三四五六", 3, "一二\n三四五\n六"},    // its own breaks stay
      {"", 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Characters), c.broken) << c.text;
}

TEST(LineBreaks, AKeywordInBracketsStaysWhole) {
  struct Case {
    const char* text;
    int width;
    const char* broken;
  };
  const Case cases[] = {
      {"造成[弱点]伤害", 5, "造成\n[弱点]伤\n害"},      // not "造成[弱\n点]伤害"
      {"获得[属性强化]", 6, "获得\n[属性强化]"},
      {"[燃烧]与[中毒]", 6, "[燃烧]与\n[中毒]"},
      {"[命运点数]，够了", 7, "[命运点数]，\n够了"},   // the comma stays with the keyword
      {"一[二三四五", 3, "一[二\n三四五"},              // an unclosed bracket holds nothing together
      {"[一[二]三", 3, "[一\n[二]\n三"},               // nor does one closed only after another opens
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Characters), c.broken) << c.text;
}

TEST(LineBreaks, APieceWiderThanTheLineStandsAlone) {
  EXPECT_EQ(BreakLines("看ABCDEFG了", 4, Characters), "看\nABCDEFG\n了");
}

}  // namespace
}  // namespace dw
