// The corridor's card gallery tells the cards met from those still unknown, across runs and restarts.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/picks/ui_card_check_pre.hpp"
#include "game/screens/title_screen.hpp"
#include "game/state/met_cards.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class CardGalleryTest : public testing_support::GameFixture {
 protected:
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
  void OpenTitle() {
    game_.Open(ScreenId::Title);
    ASSERT_TRUE(Title().Problems().empty()) << Title().Problems().front();
  }
  void OpenGallery() {
    Title().Canvas.Find("Corridor")->shown = true;
    Click("Canvas/Corridor/Menu/OpenCard");
  }
  // The cards whose face the gallery shows; every other card shows its back.
  std::set<std::string> Uncovered() {
    std::set<std::string> shown;
    for (const auto& entry : At("@CorridorCon.CardPanel").Children()) {
      const auto* view = entry->Get<UICardCheckPre>();
      if (!view) continue;
      const bool covered = entry->Find("Unmet")->shown;
      EXPECT_EQ(covered, !entry->tip) << view->card.CardName;  // a back explains nothing to a resting mouse
      if (!covered) shown.insert(view->card.CardName);
    }
    return shown;
  }
  const std::vector<XCardDate>& Cards() { return Title().Res.AllCardDate.front().AllCard; }
  // A run begun with one deck of these entries ("名字" or "名字/加成").
  static SaveDate RunWith(std::vector<std::string> entries) {
    SaveDate run;
    run.RunId = "test-run";
    run.Cards = {CardList{"狂想", std::move(entries)}};
    return run;
  }
};

TEST_F(CardGalleryTest, TheGalleryMarksExactlyTheCardsMet) {
  OpenTitle();
  const std::string first = Cards()[0].CardName, second = Cards()[1].CardName, third = Cards()[2].CardName;
  game_.Close();

  struct Case {
    const char* what;
    // Done with the title open, before it opens again as at a restart.
    std::function<void()> before;
    std::set<std::string> met;
  };
  const Case cases[] = {
      {"a new player", [] {}, {}},
      {"a cross-run file from before cards were met", [this] { WriteSave(kGlobalFile, GlobalDate{}); }, {}},
      {"some met in earlier runs",
       [&] {
         GlobalDate global;
         global.MetCards = {first, third};
         WriteSave(kGlobalFile, global);
       },
       {first, third}},
      {"one met in a run that was then lost",
       [&] {
         SaveDate run = RunWith({second + "/伤害+3"});
         ASSERT_TRUE(Title().Persist.Settle(run, RunEnd::Death, "", 0));
       },
       {second}},
      {"a run begun and saved, then a restart",
       [&] {
         Title().Res.SaveDate = RunWith({first, first});
         Title().Persist.SaveGlob();
       },
       {first}},
      {"a pair only prepared on the title, never begun",
       [&] {
         SaveDate prepared = RunWith({third});
         prepared.RunId.clear();
         Title().Res.SaveDate = prepared;
         Title().Persist.SaveGlob();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.services.saves.Delete(kGlobalFile);
    game_.services.saves.Delete(kRunFile);
    OpenTitle();
    c.before();
    OpenTitle();  // the start reads the cross-run file again
    OpenGallery();
    EXPECT_EQ(Uncovered(), c.met);
    EXPECT_EQ(At("Canvas/Corridor/PanelLeft/CardGallery/Head/Count").text,
              "已遇见 " + std::to_string(c.met.size()) + "/" + std::to_string(Cards().size()));
    game_.Close();
  }
}

TEST_F(CardGalleryTest, EachPoolCountsItsOwnCardsMetAndABackTellsNothing) {
  OpenTitle();
  const XCardDate& met = Cards()[0];
  Title().Res.GlobalDate.MetCards = {met.CardName};
  OpenGallery();
  std::string pool;
  int tiles = 0;
  for (const auto& entry : At("@CorridorCon.CardPanel").Children()) {
    if (const auto* view = entry->Get<UICardCheckPre>()) {
      EXPECT_EQ(view->card.CardType, pool);  // a pool's cards follow its tile
      continue;
    }
    ++tiles;
    pool = entry->Find("Name")->text;
    int total = 0;
    for (const XCardDate& card : Cards()) total += card.CardType == pool ? 1 : 0;
    EXPECT_EQ(entry->Find("Count")->text,
              "已遇见 " + std::to_string(pool == met.CardType ? 1 : 0) + "/" + std::to_string(total))
        << pool;
  }
  EXPECT_GT(tiles, 1);

  // The met card shows its face text; a click on a back opens no description.
  for (const auto& entry : At("@CorridorCon.CardPanel").Children()) {
    const auto* view = entry->Get<UICardCheckPre>();
    if (!view) continue;
    if (view->card.CardName == met.CardName) {
      EXPECT_EQ(entry->Find("Tease")->text, met.CardTease);
      continue;
    }
    std::string error;
    EXPECT_TRUE(Title().Click(*entry, error)) << error;
    EXPECT_FALSE(At("Canvas/Corridor/CardDesPanel").shown);
    break;
  }
}

}  // namespace
}  // namespace dw
