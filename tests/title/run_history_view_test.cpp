// The corridor's history of settled runs: one card per run, newest first, the line that stands in
// for an empty history, and what each card says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/record.hpp"
#include "game/screens/title_screen.hpp"
#include "game/state/run_history.hpp"
#include "game/title/run_card.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

// Builds one settled run in which only the ending, its cause and the relics vary. The fixed values
// (day 9, 12 battles, 84 fate points, mode, pair and date) are repeated literally in the expected
// card texts below, so changing one here means changing those strings too.
RunRecord SettledAs(const std::string& ended, const std::string& cause, std::vector<std::string> relics = {}) {
  RunRecord run;
  run.Date = "2026-12-23 20:15";
  run.Mode = "梦魇";
  run.Left = "狂想";
  run.Right = "太阳";
  run.Day = 9;
  run.FightCount = 12;
  run.Relics = std::move(relics);
  run.Ended = ended;
  run.Cause = cause;
  run.FatePoint = 84;
  return run;
}

TEST(RunCardTest, SaysHowTheRunEnded) {
  struct Case {
    RunRecord run;
    const char* line;
  };
  // The cause shows only for a death or an ending, and each of these has its own wording when the
  // cause is empty. The training case passes a cause that must not appear, and an unknown kind
  // gets a neutral line that leaves its "?" out.
  const Case cases[] = {
      {SettledAs("death", "扭曲之物"), "倒在了「扭曲之物」面前 · 第9天 · 12场战斗 · 获得84命运点数"},
      {SettledAs("death", ""), "倒在了梦里 · 第9天 · 12场战斗 · 获得84命运点数"},
      {SettledAs("ending", "命运的裂隙"), "抵达结局「命运的裂隙」 · 第9天 · 12场战斗 · 获得84命运点数"},
      {SettledAs("ending", ""), "走到了梦的尽头 · 第9天 · 12场战斗 · 获得84命运点数"},
      {SettledAs("training", "训练结束"), "通过了梦海的训练 · 第9天 · 12场战斗 · 获得84命运点数"},
      {SettledAs("abandoned", ""), "为新的梦境让了路 · 第9天 · 12场战斗 · 获得84命运点数"},
      {SettledAs("sleepwalking", "?"), "这场梦醒了 · 第9天 · 12场战斗 · 获得84命运点数"},  // a kind this game never wrote
  };
  for (const Case& c : cases) EXPECT_EQ(RunCardOf(c.run).line, c.line);

  RunRecord firstDay = SettledAs("death", "猎杀者");
  // Day 0 drops the whole day part together with its separator, so the line goes straight from the
  // ending to the battles.
  firstDay.Day = 0;
  EXPECT_EQ(RunCardOf(firstDay).line, "倒在了「猎杀者」面前 · 12场战斗 · 获得84命运点数");
}

TEST(RunCardTest, NamesTheModeThePairTheDateAndTheRelics) {
  const RunCardTexts texts = RunCardOf(SettledAs("death", "猎杀者", {"碎镜", "怀表"}));
  EXPECT_EQ(texts.head, "梦魇 · 狂想与太阳");
  EXPECT_EQ(texts.date, "2026-12-23 20:15");
  EXPECT_EQ(texts.relics, "收集了2件遗物：碎镜、怀表");
  EXPECT_EQ(RunCardOf(SettledAs("death", "猎杀者")).relics, "这一轮没有收集遗物");
  RunRecord noPair = SettledAs("training", "");
  // With both halves of the pair empty, the head is the mode alone, with no dangling separator.
  noPair.Left = noPair.Right = "";
  EXPECT_EQ(RunCardOf(noPair).head, "梦魇");
}

TEST(RunCardTest, EachTextStaysOnItsOneLine) {
  Node card("Card");
  for (const char* name : {"Head", "Date", "Line", "Relics"}) {
    Node& text = card.Add(name);
    text.rect.w = 400;
    text.fontSize = 40;  // ten Chinese characters, or more of the narrow ones
  }
  // Thirty names cannot fit in a width of 400, so the relics text keeps the count and gives up
  // every name for the ellipsis.
  const std::vector<std::string> many(30, "无限贮藏");
  FillRunCard(card, SettledAs("death", "猎杀者", many));
  EXPECT_EQ(card.Find("Date")->text, "2026-12-23 20:15");  // sixteen narrow characters fit
  EXPECT_EQ(card.Find("Head")->text, "梦魇 · 狂想与太阳");
  EXPECT_EQ(card.Find("Relics")->text, "收集了30件遗物：…");
  // Nine characters and the ellipsis make up the ten that 400 / 40 allows; the day, battles and
  // points are cut off.
  EXPECT_EQ(card.Find("Line")->text, "倒在了「猎杀者」面…");
}

class RunHistoryViewTest : public testing_support::GameFixture {
 protected:
  // Puts a history of that many runs on file, oldest first, and then opens the history panel
  // through the title's own buttons. With 0 runs it writes nothing, so a test can put its own file
  // there beforehand. The ASSERT ends only this helper when it fails, not the test that called it.
  void OpenCorridor(int runs) {
    RunHistory history;
    for (int n = 0; n < runs; ++n) {
      history.Runs.push_back(SettledAs("death", "猎杀者"));
      // The battle count doubles as the run's place in the file: of 30 runs the first has 0 and
      // the last, the newest, has 29. That is how the order of the cards can be told from their
      // lines.
      history.Runs.back().FightCount = n;
    }
    if (runs > 0) WriteSave(kHistoryFile, history);
    game_.Open(ScreenId::Title);
    ASSERT_TRUE(game_.Current()->Problems().empty()) << game_.Current()->Problems().front();
    Click("Canvas/OpenCorridor");
    Click("Canvas/Corridor/Menu/OpenHistory");
  }
  Node& Panel() { return At("Canvas/Corridor/PanelLeft/HistoryPanel"); }
  Node& Cards() { return At("Canvas/Corridor/PanelLeft/HistoryPanel/List/RunList"); }
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
};

TEST_F(RunHistoryViewTest, WithNoRunYetOneLineSaysSo) {
  OpenCorridor(0);
  EXPECT_TRUE(Panel().shown);
  EXPECT_EQ(Cards().ChildCount(), 0u);
  EXPECT_TRUE(At("Canvas/Corridor/PanelLeft/HistoryPanel/Empty").shown);
  EXPECT_FALSE(At("Canvas/Corridor/PanelLeft/HistoryPanel/Hint").shown);
  EXPECT_FALSE(At("Canvas/Corridor/PanelLeft/HistoryPanel/List/Slider").shown);
}

TEST_F(RunHistoryViewTest, EachRunIsACardNewestFirstAndALongHistoryScrolls) {
  OpenCorridor(30);
  // An ASSERT, because the lines below reach for children 0 and 29 directly.
  ASSERT_EQ(Cards().ChildCount(), 30u);
  EXPECT_EQ(Cards().Child(0)->Find("Line")->text, "倒在了「猎杀者」面前 · 第9天 · 29场战斗 · 获得84命运点数");
  EXPECT_EQ(Cards().Child(29)->Find("Line")->text, "倒在了「猎杀者」面前 · 第9天 · 0场战斗 · 获得84命运点数");
  EXPECT_FALSE(At("Canvas/Corridor/PanelLeft/HistoryPanel/Empty").shown);
  EXPECT_EQ(At("Canvas/Corridor/PanelLeft/HistoryPanel/Hint").text, "记着最近的30场梦，最新的在最上面");
  EXPECT_TRUE(At("Canvas/Corridor/PanelLeft/HistoryPanel/List/Slider").shown);

  // The other galleries close it, and opening it again does not add the cards twice.
  Click("Canvas/Corridor/Menu/OpenEnd");
  EXPECT_FALSE(Panel().shown);
  Click("Canvas/Corridor/Menu/OpenHistory");
  EXPECT_EQ(Cards().ChildCount(), 30u);
}

TEST_F(RunHistoryViewTest, ADamagedHistoryIsToldOnceAndShowsAsEmpty) {
  // JSON that breaks off inside its list. It has to be written before the corridor opens, and
  // OpenCorridor(0) leaves it in place.
  game_.services.saves.Write(kHistoryFile, "{\"Runs\":[");
  OpenCorridor(0);
  EXPECT_TRUE(At("Canvas/Notice").shown);
  EXPECT_TRUE(At("Canvas/Corridor/PanelLeft/HistoryPanel/Empty").shown);
  EXPECT_FALSE(game_.services.saves.Exists(kHistoryFile));
}

}  // namespace
}  // namespace dw
