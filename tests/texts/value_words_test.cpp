// A value command reads as words on the screen: the notice of each kind of run value, and the
// check that keeps internal forms off the screen finds each form it is there for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/run/run_keywords.hpp"
#include "game/run/value_words.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/texts/internal_forms.hpp"

namespace dw {
namespace {

using testing_support::InternalForms;

class ValueNoticeTest : public testing_support::GameFixture {};

TEST_F(ValueNoticeTest, EachValueKindsNoticeNamesTheValueWithItsChange) {
  OpenGame();
  struct Case {
    const char* command;
    const char* notice;
  };
  const Case cases[] = {
      {"增加力量01", "力量+1"},     {"减少力量03", "力量-3"},     {"增加敏捷02", "敏捷+2"},
      {"增加智力10", "智力+10"},    {"增加金币50", "金币+50"},    {"减少金币10", "金币-10"},
      {"增加生命08", "生命+8"},     {"减少生命20", "生命-20"},    {"增加生限15", "生命上限+15"},
      {"减少生限05", "生命上限-5"}, {"增加骰子01", "特殊骰子+1"}, {"减少骰子02", "特殊骰子-2"},
  };
  std::vector<std::string_view> kinds = run_keywords::RunValueNames();
  for (const Case& c : cases) {
    Con().ValueCon(c.command);
    EXPECT_EQ(Con().ValueTipAnim->Child(0)->text, c.notice) << c.command;
    EXPECT_EQ(RunCommandWords(c.command), c.notice) << "an event's summary says the same";
    std::erase(kinds, std::string(c.command).substr(6, 6));  // the two characters of its value
  }
  EXPECT_TRUE(kinds.empty()) << "a value kind without a case: " << kinds.front();
}

TEST(InternalFormsCheck, FindsEachInternalFormAndPassesPlainTexts) {
  struct Case {
    const char* text;
    size_t forms;  // how many kinds of fault it holds
  };
  const Case cases[] = {
      {"生命上限+15", 0},
      {"[生命]61/80", 0},
      {"第1圈 · 共3圈", 0},
      {"?", 0},                          // an intent not known yet
      {"????", 0},                       // confusion masks the life on purpose
      {"增加力量2点", 0},                // a card's words
      {"数字键出牌 · Tab 切换目标", 0},  // a key's name
      {"万能金钱", 0},                   // a gift's name is its identity
      {"1/噩梦残片/1", 2},               // a deck entry, and its "/" in a Chinese text
      {"增加生限15点", 1},
      {"增加力量01", 1},
      {"??????", 1},
      {"升级花费??", 1},
      {"第1圈 / 共3圈", 1},
      {"卡牌|遗物", 1},
      {"Blood_Text", 1},  // no Chinese: only the English name counts
      {"生命_上限", 1},
      {"5->8点", 1},
      {"选择一件造物", 1},
      {"[金钱]105", 1},
      {"30命运点", 1},
      {"获得命运值", 1},
      {"生命Blood", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(InternalForms(c.text).size(), c.forms) << c.text;
}

}  // namespace
}  // namespace dw
