// The main enemy's chatter at a turn's end: each story enemy's own lines, nothing from anyone else,
// and the fox's hints that give away the side of its true soul.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/random.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

class ChatterLinesTest : public testing_support::FightFixture {
 protected:
  void Middle(const std::string& name, const std::string& left = "", const std::string& right = "") {
    Fight().Enemy[0].Name = left;
    Fight().Enemy[1].Name = name;
    Fight().Enemy[2].Name = right;
  }
  // The line said with the draw `pick`; "" when nothing was said. A draw outside the lines is refused.
  std::string SayWith(int pick) {
    Node& bubble = *Fight().Speak;
    bubble.Find("Speak")->text.clear();
    bubble.TakeTriggers();
    game_.services.random.Script({static_cast<double>(pick)});
    Fight().RandSpeak();
    if (bubble.TakeTriggers().empty()) return "";
    return bubble.Find("Speak")->text;
  }
  // Every line of the middle enemy, by scripting each draw in turn until one is refused.
  std::vector<std::string> AllLines() {
    std::vector<std::string> lines;
    for (int pick = 0; pick < 20; ++pick) {
      const std::string line = SayWith(pick);
      if (game_.services.random.TakeError()) break;
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(ChatterLinesTest, EachStoryEnemySpeaksItsOwnLines) {
  struct Case {
    const char* speaker;
    size_t count;
    const char* first;
  } const cases[] = {
      {"命运魔女", 6, "司命：我必须...避免这世界被毁灭的宿命！"},
      {"失去的抉择", 6, "你：你还不明白吗？我就是你！"},
      {"剑盾魔女", 3, "战争魔女：来吧！面对初始的勇气！"},
      {"枪炮魔女", 4, "战争魔女：战争——在进化。"},
      {"战争魔女", 4, "战争魔女：杀...更高效的杀戮。"},
      {"青叁", 5, "青叁：能请你...投降吗？"},
      {"识海", 5, "[......]"},
      {"识海之主", 5, "[......]"},
      {"老爷子", 5, "老爷子：来吧！使出你的全力！"},
      {"朽坏魔女", 5, "朽坏魔女：为什么...为什么......"},
      {"朔夜的忍者", 5, "（忍者从黑暗中一闪而过...）"},
      {"某公务员", 8, "某公务员：又得加班..."},
      {"将俑", 3, "将俑：封印禁地！不容闯入！"},
      {"将马俑", 3, "将俑：封印禁地！不容闯入！"},
      {"猎杀者", 5, "猎杀者：A级武器！启动中..."},
      {"初生之日", 5, "（太阳在看着你）"},
      {"受污染的女孩", 5, "女孩：快停下..."},
      {"狐妖", 3, "狐妖：我们是不是见过..."},
      {"受缚的女孩", 3, "女孩：快走..."},
      {"识海的傀儡", 3, "[那只眼睛在看着你]"},
      {"空间枢纽", 3, "广播：空间加固中..."},
      {"异构体", 3, "异构体：狩猎..."},
      {"不定形体", 3, "不定形体：形态...切换中"},
      {"初神残识", 3, "[它似乎在看着你]"},
      {"混沌死躯", 3, "[脑袋里...充斥着混乱]"},
      {"初始的侵蚀", 3, "[它正越发强大...]"},
      {"留恋的一切", 3, "[美好的回忆在消失]"},
  };
  std::set<std::string> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker);
    Middle(c.speaker);
    const std::vector<std::string> lines = AllLines();
    ASSERT_EQ(lines.size(), c.count);
    EXPECT_EQ(lines.front(), c.first);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), c.count);  // no line twice
    for (const std::string& line : lines) EXPECT_FALSE(line.empty());
  }
}

TEST_F(ChatterLinesTest, AnEnemyWithoutLinesOrAnEmptyMiddleSaysNothing) {
  for (const char* speaker : {"", "护工", "初升之日", "狐火"}) {
    SCOPED_TRACE(speaker);
    Middle(speaker);
    EXPECT_EQ(SayWith(0), "");
    EXPECT_EQ(game_.services.random.Scripted(), 1u);  // no draw was taken
    game_.services.random.Range(0, 2);  // drops the unused scripted value
  }
}

TEST_F(ChatterLinesTest, TheFoxHintsAtTheSideOfItsTrueSoul) {
  Middle("妖狐", " 狐火 ", "狐火");
  EXPECT_EQ(AllLines(), (std::vector<std::string>{"妖狐：妾身的灵魂在右边哦", "妖狐：你猜妾身的灵魂在左边吗？",
                                                  "妖狐：哎呀，你就快抓到奴家了呢", "妖狐：不要往右边看呢",
                                                  "妖狐：猜对的话，妾身就许你一个愿望呢"}));
  Middle("妖狐", "狐火", " 狐火 ");
  EXPECT_EQ(AllLines(), (std::vector<std::string>{"妖狐：妾身的灵魂在左边哦", "妖狐：你猜妾身的灵魂在右边吗？",
                                                  "妖狐：哎呀，你就快抓到奴家了呢", "妖狐：不要往左边看呢",
                                                  "妖狐：猜对的话，妾身就许你一个愿望呢"}));
}

TEST_F(ChatterLinesTest, TheFoxWithoutItsSoulBesideItSaysNothing) {
  Middle("妖狐", "狐火", "狐火");  // the spaced name marks the soul; the plain fox fires do not
  EXPECT_EQ(SayWith(0), "");
}

}  // namespace
}  // namespace dw
