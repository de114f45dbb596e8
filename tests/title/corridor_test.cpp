// The corridor of the title screen, driven through its operations and controls as a player would.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/placement.hpp"
#include "engine/record.hpp"
#include "game/picks/relic_pre.hpp"
#include "game/picks/ui_card_check_pre.hpp"
#include "game/screens/title_screen.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

// Drives the title's corridor by clicks, presses, drags and named operations, then compares the
// nodes, the cross-run record and the saved file with what the action should have left. The
// fixture opens the title and shows the corridor directly, so no test depends on the way in from
// the menu. Tests write the record through Res() first and then trigger an operation, because the
// panels follow the record when they are opened or refreshed. References from At() and Res() point
// into the live title screen and are read again after each action.
class CorridorTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game_.Open(ScreenId::Title);
    ASSERT_TRUE(Title().Problems().empty()) << Title().Problems().front();
    Title().Canvas.Find("Corridor")->shown = true;
  }
  // The cast is unchecked, so this holds only while the title is the current screen, as SetUp
  // leaves it. A test that opened another screen could not use this or the helpers built on it.
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
  AllRes& Res() { return Title().Res; }
  Node& Corridor() { return At("Canvas/Corridor"); }
  Node& NewList() { return At("Canvas/Corridor/PanelLeft/NewPanel/List/NewList"); }
  // Goes by each entry's own flag and keeps the order of the children, so a comparison with a list
  // of names checks the order too.
  std::vector<std::string> ShownNews() {
    std::vector<std::string> shown;
    for (const auto& entry : NewList().Children())
      if (entry->shown) shown.push_back(entry->name);
    return shown;
  }
  // The card views of the gallery, without the tiles that open each pool.
  std::vector<Node*> CardViews() {
    // The gallery's children are of two kinds, told apart by whether they carry a UICardCheckPre.
    // The pointers are borrowed from the panel, so they are fetched again after each opening
    // instead of being kept across one.
    std::vector<Node*> views;
    for (const auto& entry : At("@CorridorCon.CardPanel").Children())
      if (entry->Get<UICardCheckPre>()) views.push_back(entry.get());
    return views;
  }
  // The gallery open with its first card met, so that it can be chosen.
  Node& OpenWithFirstCardMet() {
    // Set before the click, so the gallery opens over a record that already counts this card as
    // met. Needs a first pool with at least one card in it.
    Res().GlobalDate.MetCards = {Res().AllCardDate.front().AllCard.front().CardName};
    Click("Canvas/Corridor/Menu/OpenCard");
    return *CardViews().front();
  }
  GlobalDate SavedGlobal() {
    GlobalDate saved;
    const auto text = game_.services.saves.Read(kGlobalFile);
    std::string error;
    // A missing file stops at the first operand, so the empty optional is never dereferenced. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
    // after a failure the caller goes on with whatever the record holds.
    EXPECT_TRUE(text && RecordFromJson(*text, saved, error)) << error;
    return saved;
  }
};

TEST_F(CorridorTest, ANewsPageCostsTenFatePointsAndTheCrossRunFileIsWrittenEitherWay) {
  struct Case {
    int points, leftAfter, boughtAfter;
  };
  // One point short buys nothing and stays at two pages; exactly 10 leaves 0; 25 leaves 15, which
  // shows that one click buys one page and not as many as the points allow.
  for (const Case& c : {Case{9, 9, 2}, Case{10, 0, 3}, Case{25, 15, 3}}) {
    SCOPED_TRACE(c.points);
    Res().GlobalDate.FatePoint = c.points;
    Res().GlobalDate.NewsUnLock = 2;
    // Without this, a file left by the previous case could pass for one written now. It matters
    // most for the refused purchase, where the record does not change but must still be on disk.
    game_.services.saves.Delete(kGlobalFile);
    Click("Canvas/Corridor/Menu/OpenNew");
    ASSERT_EQ(ShownNews().size(), 2u);

    Click("Canvas/Corridor/PanelLeft/NewPanel/Buy/BuyBtn");
    EXPECT_EQ(Res().GlobalDate.FatePoint, c.leftAfter);
    EXPECT_EQ(Res().GlobalDate.NewsUnLock, c.boughtAfter);
    EXPECT_EQ(ShownNews().size(), static_cast<size_t>(c.boughtAfter));
    EXPECT_EQ(At("Canvas/Corridor/PanelLeft/NewPanel/Buy/Left").text, "当前:" + std::to_string(c.leftAfter));
    const GlobalDate saved = SavedGlobal();
    EXPECT_EQ(saved.FatePoint, c.leftAfter);
    EXPECT_EQ(saved.NewsUnLock, c.boughtAfter);
  }
}

TEST_F(CorridorTest, TheNewsShownAreTheFirstBoughtAsFarAsThereArePages) {
  const size_t pages = NewList().ChildCount();
  // Keeps the count of 3 used below well inside the list, so that showing three pages differs from
  // showing them all.
  ASSERT_GE(pages, 8u);
  Res().GlobalDate.NewsUnLock = 0;
  Call("CorridorCon.OpenNew");
  EXPECT_TRUE(ShownNews().empty());
  EXPECT_TRUE(At("Canvas/Corridor/PanelLeft/NewPanel/Empty").shown);

  Res().GlobalDate.NewsUnLock = 3;
  Call("CorridorCon.NewFresh");
  EXPECT_EQ(ShownNews(), (std::vector<std::string>{NewList().Child(0)->name, NewList().Child(1)->name, NewList().Child(2)->name}));
  EXPECT_FALSE(At("Canvas/Corridor/PanelLeft/NewPanel/Empty").shown);

  // Five more bought than exist: the count shown must stop at the last page. The 40 points would
  // cover the price of 10, so the greyed button at the end can only come from the pages having run
  // out.
  Res().GlobalDate.NewsUnLock = static_cast<int>(pages) + 5;
  Res().GlobalDate.FatePoint = 40;
  Call("CorridorCon.NewFresh");
  EXPECT_EQ(ShownNews().size(), pages);
  for (const auto& entry : NewList().Children()) {
    ASSERT_NE(entry->Find("Des"), nullptr) << entry->name;
    EXPECT_FALSE(entry->Find("Des")->text.empty()) << entry->name;
    EXPECT_EQ(entry->Find("Des")->fontSize, 30) << entry->name;
  }
  // Every page shown: the button no longer takes the player's points for nothing.
  EXPECT_FALSE(At("Canvas/Corridor/PanelLeft/NewPanel/Buy/BuyBtn").interactable);
}

TEST_F(CorridorTest, TheDifficultyStepsWithinOneToThreeAndNamesOnlyItsMarks) {
  Node& hard = At("Canvas/StoryChose/Panel/NightMare/HardShow/Hard");
  EXPECT_EQ(hard.text, "一般");  // a new run starts at the easiest
  struct Case {
    float from;
    const char* step;
    float to;
    const char* name;
  };
  // The order of the cases matters, because a value between two marks leaves the label as it was:
  // 2.3 + 0.5 = 2.8 still reads "一般" from the start. Results are held within 1 to 3, so 2.8 + 0.5
  // = 3.3 becomes 3 and 1 - 0.5 becomes 1. A step that is not a number, as "zwei", leaves the
  // value alone.
  for (const Case& c : {Case{2.3f, "0.5", 2.8f, "一般"}, Case{3, "0.5", 3, "？？"}, Case{2.8f, "0.5", 3, "？？"},
                        Case{1, "-0.5", 1, "一般"}, Case{1, "0.5", 1.5f, "较难"}, Case{1.5f, "0.5", 2, "极难"},
                        Case{2, "0.5", 2.5f, "梦魇"}, Case{2.5f, "-0.5", 2, "极难"}, Case{2, "zwei", 2, "极难"}}) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.step);
    Res().SaveDate.DreamHard = c.from;
    Call(std::string("CorridorCon.DreamHardCon ") + c.step);
    EXPECT_FLOAT_EQ(Res().SaveDate.DreamHard, c.to);
    EXPECT_EQ(hard.text, c.name);
  }
}

TEST_F(CorridorTest, TheModeMenusButtonsStepTheDifficultyByHalves) {
  At("Canvas/StoryChose").shown = true;
  Res().SaveDate.DreamHard = 1;
  // Four presses go 1.5, 2, 2.5, 3, and the fifth must stay at 3. The single press down then gives
  // 2.5, which shows that the fifth was not stored up beyond the limit.
  for (int i = 0; i < 5; ++i) Click("Canvas/StoryChose/Panel/NightMare/HardShow/Up");
  EXPECT_FLOAT_EQ(Res().SaveDate.DreamHard, 3);
  EXPECT_EQ(At("Canvas/StoryChose/Panel/NightMare/HardShow/Hard").text, "？？");
  Click("Canvas/StoryChose/Panel/NightMare/HardShow/Down");
  EXPECT_FLOAT_EQ(Res().SaveDate.DreamHard, 2.5f);
  EXPECT_EQ(At("Canvas/StoryChose/Panel/NightMare/HardShow/Hard").text, "梦魇");
  EXPECT_FALSE(game_.services.saves.Exists(kRunFile));  // the run is written when it starts, not on each step
}

TEST_F(CorridorTest, AnEndingNamedAnywhereInTheReachedEndingsIsUncovered) {
  const std::vector<std::string> endings = {"亦真亦幻", "命运的裂隙", "就此逝去", "回归", "我是你的牢笼"};
  const std::vector<std::string> special = {"空白王座", "小小的恶意"};
  struct Case {
    std::string reached;
    std::vector<std::string> uncovered;
  };
  // The reached endings are one string of names run together without separators, so each name is
  // looked for anywhere in it. "海滩边就此逝去小小的恶意" has other words in front and still uncovers two
  // endings, one in each gallery.
  for (const Case& c : {Case{"", {}}, Case{"回归", {"回归"}}, Case{"亦真亦幻命运的裂隙我是你的牢笼", {"亦真亦幻", "命运的裂隙", "我是你的牢笼"}},
                        Case{"海滩边就此逝去小小的恶意", {"就此逝去", "小小的恶意"}},
                        Case{"空白王座回归", {"空白王座", "回归"}}}) {
    SCOPED_TRACE(c.reached);
    Res().GlobalDate.EndUnLock = c.reached;
    // Both galleries are opened anew for each case after the string is set, so names that are not
    // in it are also checked to be covered, including those uncovered by an earlier case.
    for (const auto& [open, gallery, names] : {std::tuple{"OpenEnd", "EndPanel", &endings}, std::tuple{"OpenSpeEnd", "SpeEnd", &special}}) {
      Click(std::string("Canvas/Corridor/Menu/") + open);
      for (const std::string& name : *names) {
        const bool reached = std::find(c.uncovered.begin(), c.uncovered.end(), name) != c.uncovered.end();
        const std::string path = std::string("Canvas/Corridor/PanelLeft/") + gallery + "/" + name;
        EXPECT_EQ(At(path + "/??").Active(), !reached) << name;
        EXPECT_FALSE(At(path + "/Text").text.empty()) << name;
      }
    }
  }
}

TEST_F(CorridorTest, OpeningOnePanelHidesTheOthers) {
  // The ending panel comes first and last, so it is also reopened after the other panels have had
  // their turn.
  const std::vector<std::pair<std::string, std::string>> opens = {
      {"OpenEnd", "EndPanel"}, {"OpenCard", "CardGallery"}, {"OpenSpeEnd", "SpeEnd"}, {"OpenRelic", "RelicPanel"},
      {"OpenNew", "NewPanel"}, {"OpenEnd", "EndPanel"}};
  Node& panelLeft = At("Canvas/Corridor/PanelLeft");
  for (const auto& [button, panel] : opens) {
    Click("Canvas/Corridor/Menu/" + button);
    std::vector<std::string> shown;
    // Gathers whatever is shown instead of testing the one panel, so a panel left open beside the
    // right one fails the comparison.
    for (const auto& child : panelLeft.Children())
      if (child->shown) shown.push_back(child->name);
    EXPECT_EQ(shown, std::vector<std::string>{panel}) << button;
  }
  Call("CorridorCon.CloseBeforeOpen");
  for (const auto& child : panelLeft.Children()) EXPECT_FALSE(child->shown) << child->name;
}

TEST_F(CorridorTest, TheGalleriesListTheFirstPoolInOrderEachTimeAfresh) {
  const auto& cards = Res().AllCardDate.front().AllCard;
  const auto& relics = Res().AllRelic.front().AllRelic;
  ASSERT_FALSE(cards.empty());
  ASSERT_GT(relics.size(), 1u);
  // The second round finds entries left over from the first: if opening added to the list instead
  // of refilling it, the counts would be twice the pool's size.
  for (int time = 0; time < 2; ++time) {
    Click("Canvas/Corridor/Menu/OpenCard");
    const std::vector<Node*> views = CardViews();
    ASSERT_EQ(views.size(), cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
      auto* view = views[i]->Get<UICardCheckPre>();
      EXPECT_EQ(view->card.CardName, cards[i].CardName);
      EXPECT_EQ(view->Name->text, cards[i].CardName);
    }
    Click("Canvas/Corridor/Menu/OpenRelic");
    Node& relicList = At("@CorridorCon.RelicList");
    ASSERT_EQ(relicList.ChildCount(), relics.size());
    for (size_t i = 0; i < relics.size(); ++i) {
      auto* view = relicList.Child(i)->Get<RelicPre>();
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->Relic.Name, relics[i].Name);
      EXPECT_EQ(view->Name->text, relics[i].Name);
      EXPECT_FALSE(relicList.Child(i)->FindPath("Chose")->shown);  // looked at, never taken
    }
  }
}

TEST_F(CorridorTest, AChosenCardIsDescribedOverTheGalleryUntilClickedAway) {
  Node& card = OpenWithFirstCardMet();
  std::string error;
  ASSERT_TRUE(Title().Click(card, error)) << error;
  Node& des = At("Canvas/Corridor/CardDesPanel");
  EXPECT_TRUE(des.Active());
  EXPECT_NE(des.Find("Des")->text.find(Res().AllCardDate.front().AllCard.front().CardName), std::string::npos);
  EXPECT_FALSE(At("Canvas/Corridor/AddDes").shown);  // no lore for this card
  // The backdrop takes the next press whatever lies beneath it.
  EXPECT_EQ(PointerTarget(Title().Root(), {0, 0}), &des);
  Click("Canvas/Corridor/CardDesPanel");
  EXPECT_FALSE(des.shown);
}

TEST_F(CorridorTest, TheRelicGalleryScrollsByItsBarAndByDragsAndADragIsNoClick) {
  Click("Canvas/Corridor/Menu/OpenRelic");
  Node& gallery = At("@CorridorCon.RelicPanel");
  Node& bar = At("@CorridorCon.RelicPanel/Slider");
  Node& list = At("@CorridorCon.RelicList");
  ASSERT_TRUE(bar.shown);  // more relics than the box holds
  const Box box = PlaceNode(gallery);
  // A box's x and y are its middle, so half the height is added and taken away to get its edges.
  // The entry must fit entirely: in a box of height 100 about 0, an entry of height 20 at y 45
  // reaches 55 and is not inside.
  const auto inBox = [&](const Node& node) {
    const Box at = PlaceNode(node);
    return at.y + at.h / 2 <= box.y + box.h / 2 && at.y - at.h / 2 >= box.y - box.h / 2;
  };
  Node& last = *list.Child(list.ChildCount() - 1);
  EXPECT_TRUE(inBox(*list.Child(0)));
  EXPECT_FALSE(inBox(last));

  std::string error;
  const Box track = PlaceNode(bar);
  // The bar ends half its height below its middle; this target is a full height below, so the knob
  // has to stop at the end instead of following the pointer out.
  ASSERT_TRUE(Title().Drag(bar, {track.x, track.y - track.h}, error)) << error;  // the knob pulled below the bar's end
  EXPECT_TRUE(inBox(last));
  EXPECT_FALSE(inBox(*list.Child(0)));
  const float bottom = list.rect.y;

  // A finger pulling the entries down brings the first ones back.
  ASSERT_TRUE(Title().Press(*list.Child(0), error)) << error;  // the press reaches the gallery through the entry
  EXPECT_EQ(PointerTarget(Title().Root(), {PlaceNode(last).x, PlaceNode(last).y}), &gallery);
  // The handler is called directly, first without movement and then 300 down. The list must follow
  // by exactly that much, which needs at least 300 of scroll range above the bottom position.
  gallery.onDrag({0, 0});
  gallery.onDrag({0, -300});
  ASSERT_TRUE(Title().Release(gallery, error)) << error;
  EXPECT_FLOAT_EQ(list.rect.y, bottom - 300);

  // A card dragged along moves the gallery and is not chosen by the release.
  Node& card = OpenWithFirstCardMet();
  ASSERT_TRUE(Title().Press(card, error)) << error;
  card.onDrag({0, 0});
  card.onDrag({0, 80});
  ASSERT_TRUE(Title().Release(card, error)) << error;
  ASSERT_TRUE(Title().Click(card, error)) << error;
  EXPECT_FALSE(At("Canvas/Corridor/CardDesPanel").shown);
  // A new press forgets the earlier drag, so the same click that was ignored after the drag now
  // chooses the card.
  ASSERT_TRUE(Title().Press(card, error)) << error;
  ASSERT_TRUE(Title().Click(card, error)) << error;
  EXPECT_TRUE(At("Canvas/Corridor/CardDesPanel").shown);
}

}  // namespace
}  // namespace dw
