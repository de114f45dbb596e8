// A bought, upgraded or deleted card is shown once more for a moment where it stood, saying what
// was done to it; the copy takes no clicks, lets them through to what lies beneath, and goes by itself.
#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

class CardChangeTest : public RewardFixture {
 protected:
  // The copy on show, checked to be a picture of the card only, or nullptr.
  Node* Copy() {
    Node* copy = At("Canvas").Find("CardChange");
    if (!copy) return nullptr;
    EXPECT_TRUE(copy->hiddenAtRest);
    EXPECT_EQ(copy->TakeTriggers(), std::vector<std::string>{"Show"});
    std::vector<Node*> stack = {copy};
    while (!stack.empty()) {
      Node* node = stack.back();
      stack.pop_back();
      EXPECT_FALSE(TakesPointer(*node)) << node->name;
      for (const auto& child : node->Children()) stack.push_back(child.get());
    }
    return copy;
  }
  static std::string Text(Node& copy, const char* band) {
    Node* text = copy.FindPath(std::string(band) + "/Text");
    return text ? text->text : "";
  }
};

TEST_F(CardChangeTest, EachChangeShowsTheCardWhereItStoodWithWhatWasDone) {
  struct Case {
    const char* what;
    const char* label;
    const char* detail;
  };
  const Case cases[] = {
      {"bought", "已加入牌组", ""},
      {"upgraded", "已强化", "低能耗 · 减少消耗1点"},  // the first option drawn
      {"deleted", "已从牌组删去", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame(3);  // the last copy has gone
    Run().Cards = {CardList{"太阳", {"烈阳"}}, CardList{"青蛇", {"青鳞"}}};
    Node* list = nullptr;
    Node* card = nullptr;
    if (std::string(c.what) == "bought") {
      Run().playerDate.Gold = 30;
      Rng().Script({0, 0, 0, 0});
      Call("Control.EnterShop");
      list = &At("Canvas/ShopPanel/CardList");
    } else {
      Rng().Script({0, 0, 0, 0, 0, 0, 0, 0});
      Call("Control.GetCardPowReward");
      list = &At("Canvas/CardUpPanel/CardList");
      Rng().Script({0, 0, 0});
      Click(*list->Child(0)->Find("Buy"));
    }
    card = list->Child(0);
    const Box stood = PlaceNode(*card);
    const std::string name = card->Find("Name")->text;
    if (std::string(c.what) == "bought") Click(*card->Find("Buy"));
    if (std::string(c.what) == "upgraded") Click(*At("Canvas/CardUpPanel/EffectList").Child(0));
    if (std::string(c.what) == "deleted") Click("Canvas/CardUpPanel/DelBtn");

    Node* copy = Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(PlaceNode(*copy), stood);
    EXPECT_EQ(copy->Find("Name")->text, name);
    EXPECT_FALSE(copy->Find("Buy")->shown);
    EXPECT_EQ(Text(*copy, "Label"), c.label);
    EXPECT_EQ(Text(*copy, "Detail"), c.detail);
    // While it shows, a press on it goes to what lies beneath.
    Frame(0.2);
    ASSERT_FALSE(Resting(*copy));
    for (const Node* hit = NodeAt(Screen().Root(), {stood.x, stood.y}); hit; hit = hit->Parent())
      EXPECT_NE(hit, copy);
    Frame(3);
    EXPECT_TRUE(Resting(*copy));  // drawn no more
  }
}

}  // namespace
}  // namespace dw::testing_support
