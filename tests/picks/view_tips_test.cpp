// What the card, relic and gift views explain to a resting pointer: a card view the text its press
// shows and the glossary lines of that text, relics and gifts the glossary lines of their text,
// nothing for a text without keywords.
#include <functional>
#include <string>

#include "engine/layouts.hpp"
#include "game/picks/card_check_pre.hpp"
#include "game/picks/card_chose_pre.hpp"
#include "game/picks/gift_card.hpp"
#include "game/picks/glossary.hpp"
#include "game/picks/relic_check_pre.hpp"
#include "game/picks/relic_pre.hpp"
#include "game/picks/ui_card_check_pre.hpp"
#include "game/picks/view_object.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Each view is built, filled by its component or by ShowGiftCard, and then asked for its tip as a
// resting pointer would ask. The tip is a function on the node, so a test can change what a view
// holds and ask again without rebuilding it. The expected glossary lines are spelled out in full,
// so a change of their wording must be made here too.
constexpr const char* kStrength = "[力量]每点力量提升5%的伤害";
constexpr const char* kExcite = "[兴奋]每点兴奋提升1点伤害,回合结束后消失";

class ViewTipsTest : public RewardFixture {
 protected:
  Node& Make(const std::string& pre) {
    Node* view = game_.services.layouts.Instantiate(pre, Con().FightPanel->Parent()->Add("TestHolder"));
    EXPECT_NE(view, nullptr) << pre;
    return *view;
  }
  // The marker keeps a view that never got a tip function apart from one whose tip is empty, which
  // several tests expect.
  static std::string TipOf(const Node& view) { return view.tip ? view.tip() : "<no tip>"; }
};

TEST_F(ViewTipsTest, EveryCardViewShowsTheTextItsPressShowsAndExplainsItsKeywords) {
  // Both cards are copies, so the push_back below, which may move the pool's cards, cannot disturb
  // them. The description of "strong" is set before the push, since the pool stores its own copy.
  XCardDate strong = Card("蓄力", "狂想"), plain = Res().CardDate.AllCardDate[0].AllCard[0];
  strong.CardDes = "获得2点力量，消耗";
  Res().CardDate.AllCardDate[0].AllCard.push_back(strong);
  using Attach = std::function<void(Node&, const XCardDate&)>;
  // Two of the views attach with the control and the third with the resources; the common
  // signature lets one loop check them all.
  const std::pair<const char*, Attach> views[] = {
      {"CardCheckPre", [this](Node& v, const XCardDate& c) { AttachTo<CardCheckPre>(v, c, Con()); }},
      {"CardChosePre", [this](Node& v, const XCardDate& c) { AttachTo<CardChosePre>(v, c, Con()); }},
      {"UICardCheckPre", [this](Node& v, const XCardDate& c) { AttachTo<UICardCheckPre>(v, c, Res()); }},
  };
  for (const auto& [pre, attach] : views) {
    Node& view = Make(pre);
    attach(view, strong);
    EXPECT_EQ(TipOf(view), "蓄力\n耗费[1]点能量\n\n获得2点力量，消耗\n\n" + std::string(kStrength) + "\n[消耗]使用后移除卡牌")
        << pre;
    Node& other = Make(pre);
    attach(other, plain);
    // Without keywords the tip ends at the description, with no trailing blank line.
    EXPECT_EQ(TipOf(other), plain.CardName + "\n耗费[1]点能量\n\n" + plain.CardDes)
        << pre << ": " << plain.CardName << " has no keyword";
  }
}

TEST_F(ViewTipsTest, RelicViewsExplainTheirDescriptionAndFollowTheirRelic) {
  RelicDate excited = Relic("怒火");
  excited.Des = "受到伤害时，有一半的几率获得1点兴奋";
  Node& icon = Make("RelicCheckPre");
  RelicCheckPre& check = AttachTo<RelicCheckPre>(icon, excited, Con());
  EXPECT_EQ(TipOf(icon), kExcite);
  // Replacing the field without attaching again shows that the tip reads the relic when asked. The
  // new description, "铜铃的效果", holds no keyword, hence the empty tip.
  check.Relic = Relic("铜铃");
  EXPECT_EQ(TipOf(icon), "") << "the icon explains the relic it holds now";

  Node& offer = Make("RelicPre");
  AttachTo<RelicPre>(offer, excited, Res()).LoadDate(Con());
  EXPECT_EQ(TipOf(offer), kExcite);
}

TEST_F(ViewTipsTest, AGiftCardExplainsItsDescriptionAndARefillReplacesIt) {
  Node card("GiftCard");
  card.Add("Des");
  ShowGiftCard(card, GiftDate{"均衡", "每次推进剧情，力量+1，敏捷+1", 1});
  EXPECT_EQ(TipOf(card), std::string(kStrength) + "\n[敏捷]每点敏捷提升5%的护甲");
  EXPECT_EQ(card.Find("Des")->text, "[稀有]\n\n每次推进剧情，力量+1，敏捷+1") << "the rarity tag explains nothing";
  // The same node is filled again, so a tip left over from the first gift would show up here.
  ShowGiftCard(card, GiftDate{"积蓄", "每次推进剧情，金币+10", 0});
  EXPECT_EQ(TipOf(card), "");
}

}  // namespace
}  // namespace dw::testing_support
