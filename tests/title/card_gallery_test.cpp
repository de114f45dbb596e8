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
  // The content's own pool lists, after the list of all cards.
  std::vector<CardType> Pools() { return {Title().Res.AllCardDate.begin() + 1, Title().Res.AllCardDate.end()}; }
  // The cards other cards make in battle, which are never in a deck: always shown.
  std::set<std::string> MadeCards() {
    std::set<std::string> made;
    for (const CardType& pool : Pools())
      if (pool.Name == "衍生")
        for (const XCardDate& card : pool.AllCard) made.insert(card.CardName);
    return made;
  }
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
  const std::set<std::string> made = MadeCards();
  ASSERT_FALSE(made.empty());
  ASSERT_FALSE(made.count(first) || made.count(second) || made.count(third));
  const size_t found = Cards().size() - made.size();
  game_.Close();

  struct Case {
    const char* what;
    // Done with the title open, before it opens again as at a restart.
    std::function<void()> before;
    std::set<std::string> met;
  };
  const Case cases[] = {
      {"a new player", [] {}, {}},
      {"a cross-run file from before cards were met",
       [this] { ASSERT_TRUE(game_.services.saves.Write(kGlobalFile, R"({"FatePoint":3,"canPlay":"恶意"})")); },
       {}},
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
    std::set<std::string> shown = c.met;
    shown.insert(made.begin(), made.end());
    EXPECT_EQ(Uncovered(), shown);
    EXPECT_EQ(At("Canvas/Corridor/PanelLeft/CardGallery/Head/Count").text,
              "已遇见 " + std::to_string(c.met.size()) + "/" + std::to_string(found));
    game_.Close();
  }
}

TEST_F(CardGalleryTest, EachPoolCountsItsOwnCardsMetAndABackTellsNothing) {
  OpenTitle();
  const XCardDate& met = Cards()[0];
  Title().Res.GlobalDate.MetCards = {met.CardName};
  OpenGallery();
  // Each pool behind its tile, its cards in content order, and all of them in the order of the
  // list of all cards.
  std::vector<std::string> tiles, listed;
  std::vector<std::vector<std::string>> poolCards;
  for (const auto& entry : At("@CorridorCon.CardPanel").Children()) {
    if (const auto* view = entry->Get<UICardCheckPre>()) {
      poolCards.back().push_back(view->card.CardName);
      listed.push_back(view->card.CardName);
      continue;
    }
    tiles.push_back(entry->Find("Name")->text);
    poolCards.emplace_back();
    const std::string& pool = tiles.back();
    const bool holdsMet = pool == Pools().front().Name;
    const std::string count = entry->Find("Count")->text;
    if (pool == "衍生") {
      EXPECT_EQ(count, "由其他卡牌生成");
    } else {
      for (const CardType& list : Pools()) {
        if (list.Name != pool) continue;
        EXPECT_EQ(count, "已遇见 " + std::to_string(holdsMet ? 1 : 0) + "/" + std::to_string(list.AllCard.size()));
      }
    }
  }
  ASSERT_EQ(tiles.size(), Pools().size());
  for (size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(tiles[i]);
    EXPECT_EQ(tiles[i], Pools()[i].Name);
    ASSERT_EQ(poolCards[i].size(), Pools()[i].AllCard.size());
    for (size_t j = 0; j < poolCards[i].size(); ++j) EXPECT_EQ(poolCards[i][j], Pools()[i].AllCard[j].CardName);
  }
  ASSERT_EQ(listed.size(), Cards().size());
  for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i], Cards()[i].CardName);

  // The met card shows its face text; a click on a back opens no description.
  for (const auto& entry : At("@CorridorCon.CardPanel").Children()) {
    const auto* view = entry->Get<UICardCheckPre>();
    if (!view) continue;
    if (view->card.CardName == met.CardName || MadeCards().count(view->card.CardName)) {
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
