// What the game screen's gold and fate points cannot pay looks disabled and follows the values
// live; a click on it changes nothing and says why beside it. Removal and the upgrade's
// placeholder say what is missing the same way.
#include <functional>
#include <string>
#include <vector>

#include "game/screens/refusal.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

class UnaffordableTest : public RewardFixture {
 protected:
  // The text of the refusal notice if one was fired since the last look, else "".
  std::string Refusal(Node& control) {
    Node* notice = RefusalNotice(control);
    if (!notice || notice->TakeTriggers() != std::vector<std::string>{"Show"}) return "";
    return notice->Child(0)->text;
  }
};

// One purchase: how its screen opens over the value, which value pays, and what it costs.
struct Purchase {
  const char* what;
  const char* control;
  int price;        // the least value that pays
  int paid;         // what a paid click takes
  const char* why;  // the notice of a refused click
  int& (*value)(SaveDate&, GlobalDate&);
  std::function<void()> open;
};

int& Gold(SaveDate& run, GlobalDate&) { return run.playerDate.Gold; }
int& Points(SaveDate&, GlobalDate& global) { return global.FatePoint; }

TEST_F(UnaffordableTest, APriceJustOutOfReachGreysTheControlAndItsClickOnlySaysWhy) {
  const std::vector<Purchase> purchases = {
      {"a shop card", "Canvas/ShopPanel/CardList/#0/Buy", 30, 30, "金币不足", Gold,
       [this] {
         Rng().Script({0, 0, 0, 0});
         Call("Control.EnterShop");
       }},
      {"the trade for attributes", "Canvas/ShopPanel/RandValueBuy", 40, 40, "金币不足", Gold,
       [this] {
         Run().Gift = {"万能金钱"};
         Rng().Script({0, 0, 0, 0, 0, 0});
         Call("Control.EnterShop");
       }},
      {"the relic re-draw", "Canvas/Relic/Fresh", 31, 30, "命运点数不足", Points,
       [this] {
         Rng().Script({0, 0, 0, 0, 0, 0, 0, 0});
         Call("Control.GetRelicReward");
       }},
  };
  for (const Purchase& p : purchases) {
    for (const int value : {p.price - 1, p.price}) {
      SCOPED_TRACE(std::string(p.what) + " with " + std::to_string(value));
      const bool pays = value >= p.price;
      Run().playerDate.Gold = 0;
      Global().FatePoint = 0;
      p.value(Run(), Global()) = value;
      p.open();
      Node& control = At(p.control);
      EXPECT_EQ(control.interactable, pays);
      const SaveDate run = Run();
      const GlobalDate global = Global();

      Rng().Script({0, 0, 0, 0, 0, 0, 0, 0});
      // A bought shop card leaves the screen: the notice is looked up from its panel ("Canvas/PANEL").
      const std::string path = p.control;
      Node& holder = At(path.substr(0, path.find('/', path.find('/') + 1)));
      std::string error;
      EXPECT_TRUE(Screen().Click(control, error)) << error;
      if (pays) {
        EXPECT_EQ(p.value(Run(), Global()), value - p.paid);
        EXPECT_EQ(Refusal(holder), "");
      } else {
        EXPECT_EQ(Run(), run);
        EXPECT_EQ(Global(), global);
        EXPECT_EQ(Refusal(holder), p.why);
      }
    }
  }
}

TEST_F(UnaffordableTest, AfterAPurchaseWhatTheGoldLeftCannotPayGreysAtOnce) {
  Run().playerDate.Gold = 70;  // pays two of the four offers of 30 each
  Run().Gift = {"万能金钱"};
  Rng().Script({0, 0, 0, 0});
  Call("Control.EnterShop");
  Node& list = At("Canvas/ShopPanel/CardList");
  auto usable = [&list] {
    std::vector<bool> flags;
    for (const auto& view : list.Children()) flags.push_back(view->Find("Buy")->interactable);
    return flags;
  };
  EXPECT_EQ(usable(), std::vector<bool>(4, true));
  EXPECT_TRUE(At("Canvas/ShopPanel/RandValueBuy").interactable);
  Click(*list.Child(0)->Find("Buy"));
  EXPECT_EQ(usable(), std::vector<bool>(3, true));
  EXPECT_TRUE(At("Canvas/ShopPanel/RandValueBuy").interactable);  // 40 left pay it exactly
  Click(*list.Child(0)->Find("Buy"));
  EXPECT_EQ(Run().playerDate.Gold, 10);
  EXPECT_EQ(usable(), std::vector<bool>(2, false));
  EXPECT_FALSE(At("Canvas/ShopPanel/RandValueBuy").interactable);
}

TEST_F(UnaffordableTest, RemovalBeforeAChoiceAndTheUpgradePlaceholderSayWhatIsMissing) {
  Run().Cards = {CardList{"太阳", {"烈阳/增加伤害02"}}, CardList{"青蛇", {"青鳞/增加伤害02"}}};
  Rng().Script(std::vector<double>(40, 0));  // every pick finds an upgraded entry
  Call("Control.GetCardPowReward");
  Node& del = At("Canvas/CardUpPanel/DelBtn");
  Node& placeholder = At("Canvas/CardUpPanel/CardList/#0/Buy");
  EXPECT_FALSE(del.interactable);
  EXPECT_FALSE(placeholder.interactable);
  const SaveDate before = Run();
  Click(del);
  EXPECT_EQ(Refusal(del), "请先选择一张卡牌");
  Click(placeholder);
  EXPECT_EQ(Refusal(placeholder), "没有可强化的卡牌");
  EXPECT_EQ(Run(), before);
  EXPECT_TRUE(At("Canvas/CardUpPanel").shown);
}

}  // namespace
}  // namespace dw::testing_support
