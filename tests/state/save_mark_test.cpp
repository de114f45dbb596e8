// The save mark sits in a corner of the screens a save happens on (the hubs, the tower map, the
// dice board) and covers none of their controls; every panel that opens over them covers it.
#include <cmath>
#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {
namespace {

bool Overlap(const Box& a, const Box& b) {
  return std::abs(a.x - b.x) * 2 < a.w + b.w && std::abs(a.y - b.y) * 2 < a.h + b.h;
}

// Every control below `node`, shown or not: what a player may press or drag there.
void Controls(Node& node, std::vector<Node*>& found) {
  if (TakesPointer(node) || node.type == "button" || node.type == "slider" || node.type == "scroll")
    found.push_back(&node);
  for (const auto& child : node.Children()) Controls(*child, found);
}

class SaveMarkTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    OpenGame();
    Call("UI.Hide Canvas/DiaPanel");
  }
  void Enter(const std::string& binding) {
    game_.services.random.Script(std::vector<double>(400, 0));
    Call(binding);
    Frame(0.1);
  }
};

TEST_F(SaveMarkTest, ASaveShowsTheMarkClearOfEveryControlOfTheScreensASaveHappensOn) {
  struct Place {
    const char* enter;
    const char* save;  // what then saves the run ("" when entering did)
    const char* panel;
  };
  const Place places[] = {
      {"Control.EnterSickHouse 病栋", "", "SickHouse"},  // every hub, shown or not, lies in the same panel
      {"Control.EnterTower 警戒的病栋", "", "TowerPanel"},
      {"Control.EnterJump 病栋回廊", "JumpCon.DiceNow", "JumpPanel"},
  };
  Node& mark = At("Canvas/SaveMark");
  for (const Place& place : places) {
    SCOPED_TRACE(place.enter);
    mark.TakeTriggers();
    Enter(place.enter);
    if (*place.save) {
      Enter(place.save);
      Frame(3);  // the walk of the throw ends
    }
    EXPECT_EQ(mark.TakeTriggers(), std::vector<std::string>{"Show"});
    EXPECT_EQ(mark.Child(0)->text, "进度已保存");
    Node& panel = At(std::string("Canvas/") + place.panel);
    EXPECT_TRUE(panel.shown);
    const Box box = PlaceNode(mark);
    std::vector<Node*> controls;
    Controls(panel, controls);
    EXPECT_GT(controls.size(), 3u);
    for (Node* control : controls)
      EXPECT_FALSE(Overlap(box, PlaceNode(*control))) << Screen().PathOf(*control);
  }
}

TEST_F(SaveMarkTest, EveryPanelThatOpensOverTheMapScreensCoversTheMark) {
  Node& canvas = At("Canvas");
  const size_t mark = At("Canvas/SaveMark").SiblingIndex();
  for (const char* below : {"SickHouse", "TowerPanel", "JumpPanel"})
    EXPECT_LT(canvas.Find(below)->SiblingIndex(), mark) << below;
  for (const char* over : {"FightPanel", "ShopPanel", "Relic", "CardUpPanel", "DiaPanel", "RewardTrue", "Notice"})
    EXPECT_GT(canvas.Find(over)->SiblingIndex(), mark) << over;
}

}  // namespace
}  // namespace dw::testing_support
