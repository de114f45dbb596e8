// The card and relic views that only show: the browser card, the corridor card with its lore, and
// the relic icon in battle and on the character panel.
#include <string>

#include "engine/layouts.hpp"
#include "game/picks/card_check_pre.hpp"
#include "game/picks/relic_check_pre.hpp"
#include "game/picks/ui_card_check_pre.hpp"
#include "game/picks/view_object.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

class CardViewsTest : public RewardFixture {
 protected:
  // A holder with the description panel and, `depth` levels below it, the container of the view.
  Node& Holder() {
    // Built on first use and then kept, so each Container call within a test hangs its nodes under
    // the same holder and its views share one set of description panels.
    if (!holder_) {
      holder_ = &Con().FightPanel->Parent()->Add("TestHolder");
      Node& panel = holder_->Add("CardDesPanel");
      // Starts hidden, so a test that finds it shown knows that the press or click did it.
      panel.shown = false;
      panel.Add("Des").Add("Text");
      holder_->Add("AddDes").Add("Text");
    }
    return *holder_;
  }
  Node& Container(int depth) {
    Node* node = &Holder();
    // Adds depth - 1 levels, so a view placed in the result is `depth` steps below the holder:
    // Container(3) gives TestHolder/Level1/Level2, and Container(1) is the holder itself.
    for (int level = 1; level < depth; ++level) node = &node->Add("Level" + std::to_string(level));
    return *node;
  }
  Node& Make(const std::string& pre, Node& parent) {
    Node* view = game_.services.layouts.Instantiate(pre, parent);
    EXPECT_NE(view, nullptr) << pre;
    return *view;
  }
  Node* holder_ = nullptr;
};

TEST_F(CardViewsTest, ABrowserCardShowsItsTextWhilePressed) {
  Node& view = Make("CardCheckPre", Container(3));
  auto& card = AttachTo<CardCheckPre>(view, Card("烈阳", "太阳"), Con());
  card.CardAdd = "增加伤害02";
  EXPECT_EQ(view.Find("Name")->text, "烈阳");
  // Press and Release are separate here because the panel is shown only while the pointer is held
  // down; the corridor card below reacts to a whole click instead.
  Press(view);
  Node& panel = *Holder().Find("CardDesPanel");
  EXPECT_TRUE(panel.shown);
  EXPECT_NE(panel.FindPath("Des/Text")->text.find("烈阳的说明"), std::string::npos) << "the composed text";
  Release(view);
  EXPECT_FALSE(panel.shown);
}

TEST_F(CardViewsTest, ACorridorCardShowsItsLoreOnlyWhenItHasOne) {
  Node& list = Container(4);
  Node& lore = Make("UICardCheckPre", list);
  AttachTo<UICardCheckPre>(lore, Card("鳞显", "青蛇"), Res());
  Node& plain = Make("UICardCheckPre", list);
  AttachTo<UICardCheckPre>(plain, Card("青鳞", "青蛇"), Res());
  Node& addDes = *Holder().Find("AddDes");

  // The card with lore is clicked first on purpose: both cards share AddDes, so the second click
  // has to hide what the first one showed, not merely leave it alone.
  Click(lore);
  EXPECT_TRUE(Holder().Find("CardDesPanel")->shown);
  EXPECT_TRUE(addDes.shown);
  EXPECT_NE(addDes.Find("Text")->text.find("\n"), std::string::npos);  // a passage of several lines
  Click(plain);
  EXPECT_FALSE(addDes.shown);
  // The corridor card writes its text on Des itself, while the browser card writes on the Text
  // node under Des.
  EXPECT_NE(Holder().FindPath("CardDesPanel/Des")->text.find("青鳞的说明"), std::string::npos);
}

TEST_F(CardViewsTest, EachOfTheFiveLoreCardsHasItsOwnPassage) {
  Node& list = Container(4);
  std::vector<std::string> passages;
  for (const char* name : {"癫狂", "太阳碎片", "杀戮之梦", "梦境重演", "鳞显"}) {
    Node& view = Make("UICardCheckPre", list);
    AttachTo<UICardCheckPre>(view, Card(name, "所有"), Res());
    Click(view);
    // The five views write to the same node, so each passage is copied before the next click
    // overwrites it.
    passages.push_back(Holder().FindPath("AddDes/Text")->text);
  }
  std::sort(passages.begin(), passages.end());
  // unique drops only neighbouring duplicates, hence the sort above. With five different passages
  // it returns end(); one repeated passage would make it return end() - 1.
  EXPECT_EQ(std::unique(passages.begin(), passages.end()), passages.end());
}

TEST_F(CardViewsTest, ARelicIconDescribesItselfInBattleOrOnTheCharacterPanel) {
  Node& bar = Container(1);
  Node& view = Make("RelicCheckPre", bar);
  auto& icon = AttachTo<RelicCheckPre>(view, Relic("怀表"), Con());
  Node& charPanel = Holder().Add("CharDes");
  Node& charText = charPanel.Add("Box").Add("Des");
  charPanel.shown = false;
  // The icon writes through these two pointers, not by a path, so the test may place the nodes
  // anywhere in the tree but must set both before the first press.
  icon.CharDesPanel = &charPanel;
  icon.CharDes = &charText;
  EXPECT_EQ(view.Find("Name")->text, "怀表");

  Press(view);
  EXPECT_TRUE(charPanel.shown);
  // The name, two blank lines (three line breaks), then the effect; the battle panel uses the same
  // form.
  EXPECT_EQ(charText.text, "怀表\n\n\n怀表的效果");
  Release(view);
  EXPECT_FALSE(charPanel.shown);

  Node& fightDes = *Con().FightPanel->Find("CardDes");
  fightDes.shown = false;
  // The icon and its relic stay the same between the two presses; showing the battle panel is what
  // sends the second description to CardDes.
  Con().FightPanel->shown = true;
  Press(view);
  EXPECT_TRUE(fightDes.shown);
  EXPECT_EQ(fightDes.Find("Text")->text, "怀表\n\n\n怀表的效果");
  Release(view);
  EXPECT_FALSE(fightDes.shown);
}

}  // namespace
}  // namespace dw::testing_support
