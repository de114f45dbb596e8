/*
 * Runs the preparation before a run: dealing random gifts, raising start values, levelling props
 * and opening the nightmare mode, with the paid steps drawing on one stock of fate points. A
 * purchase starts from a reason text that is empty when it is allowed; the same text decides
 * whether the button is usable and whether a click is refused with a notice. After that the points
 * and the bought value change together and the display is refreshed. The changes are made to the
 * run record and the cross-run data in memory; no step here writes a file.
 */
#include "game/title/gift_con.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/picks/gift_card.hpp"
#include "game/props/prop_chose_pre.hpp"
#include "game/props/prop_des.hpp"
#include "game/screens/date_screen.hpp"
#include "game/screens/refusal.hpp"
#include "game/title/char_chose_con.hpp"

namespace dw {

namespace {

constexpr const char* kGiftPre = "Title.GiftPre";
constexpr const char* kPropPre = "Title.PropChosePre";
constexpr int kGiftCount = 4;
// Added to the price of a new deal after each paid one.
constexpr int kFreshCostRise = 5;
constexpr int kMaxPropLev = 10;
constexpr int kDreamPrice = 300;
constexpr const char* kDream = "梦魇";
constexpr const char* kNoPoints = "命运点数不足";

// A start value added to every new run: its entry under "State", and what a rise costs and gives.
struct StartValue {
  const char* entry;
  // A pointer to member lets one table serve the display, the price and the purchase of all five
  // values.
  int GlobalDate::*value;
  int priceRate;  // the price is the value times this, so the first rise is free
  int rise;
};
// The entry is also the node's name under State. With the rates below, Str at 3 costs 15 and rises
// to 4, while Blood at 10 costs 10 and rises to 15.
constexpr StartValue kStartValues[] = {
    {"Str", &GlobalDate::StartStr, 5, 1},     {"Agi", &GlobalDate::StartAgi, 5, 1},
    {"Int", &GlobalDate::StartInt, 10, 1},    {"Blood", &GlobalDate::StartBlood, 1, 5},
    {"Rob", &GlobalDate::StartRob, 2, 3},
};

int PriceOf(const GlobalDate& global, const StartValue& value) { return global.*value.value * value.priceRate; }

// Level 0 costs 1 point, level 4 costs 21, and the last rise, from level 9, costs 46.
int LevUpPrice(int Lev) { return 5 * Lev + 1; }

void SetText(Node* node, const std::string& text) {
  if (node) node->text = text;
}

// Why a purchase of `price` fate points cannot be made now; "" when it can.
std::string WhyNotPay(const GlobalDate& global, int price) { return global.FatePoint < price ? kNoPoints : ""; }

// True when `whyNot` holds: what a click on `control` asked for is refused, and the notice says why.
bool Refused(Node& control, const std::string& whyNot) {
  if (whyNot.empty()) return false;
  ShowRefusal(control, whyNot);
  return true;
}

}  // namespace

GiftCon::GiftCon(DateScreen& screen, const CharChoseCon& charCon) : allRes(screen.Res), CharCon(charCon), screen_(screen) {
  Node& panel = screen.Need(screen.Canvas, "SpeGift");
  panel_ = &panel;
  List = &screen.Need(panel, "List");
  State = &screen.Need(panel, "State");
  // FreshState and BuyStartValue look these nodes up again by the same paths, so a new start value
  // needs all three parts in the layout.
  for (const StartValue& value : kStartValues)
    for (const char* part : {"/Count", "/Cost", "/Add"}) screen.Need(*State, std::string(value.entry) + part);
  fresh_ = &screen.Need(panel, "Fresh");
  freshCostText_ = &screen.Need(*fresh_, "Cost");
  fatePointText_ = &screen.Need(panel, "FatePoint/Count");
  buyDream_ = &screen.Need(panel, "BuyDream");
  buyDreamCost_ = &screen.Need(*buyDream_, "Cost");
  PropPanel = &screen.Need(panel, "PropPanel");
  propList_ = &screen.Need(*PropPanel, "PropList");
  PropDes = &screen.Need(*PropPanel, "DesBox/PropDes");
  ChosePropCost = &screen.Need(*PropPanel, "ChosePropCost");
  levUp_ = &screen.Need(*PropPanel, "LevUp");
  levUpText_ = &screen.Need(*levUp_, "Text");
  levUpMax_ = &screen.Need(*levUp_, "Max");
  noProps_ = &screen.Need(*PropPanel, "NoProps");
  storyChose_ = &screen.Need(screen.Canvas, "StoryChose");
  for (const char* name : {kGiftPre, kPropPre}) screen.services.layouts.Need(screen, name);
  for (const auto& [field, node] : {std::pair{"List", List}, {"State", State}, {"PropPanel", PropPanel},
                                    {"PropList", propList_}, {"PropDes", PropDes}, {"ChosePropCost", ChosePropCost}})
    screen.Expose(std::string("GiftCon.") + field, *node);
}

void GiftCon::Register(Operations& operations) {
  static constexpr std::pair<const char*, void (GiftCon::*)()> kOperations[] = {
      {"Load", &GiftCon::Load},           {"FreshGift", &GiftCon::FreshGift}, {"CostFresh", &GiftCon::CostFresh},
      {"FreshState", &GiftCon::FreshState}, {"StrAdd", &GiftCon::StrAdd},     {"AgiAdd", &GiftCon::AgiAdd},
      {"IntAdd", &GiftCon::IntAdd},       {"BloodAdd", &GiftCon::BloodAdd},   {"RobAdd", &GiftCon::RobAdd},
      {"OpenProp", &GiftCon::OpenProp},   {"PropLevUp", &GiftCon::PropLevUp}, {"BuyDream", &GiftCon::BuyDream},
      {"EnterStoryChose", &GiftCon::EnterStoryChose},
  };
  for (const auto& [name, run] : kOperations) operations.Add(std::string("GiftCon.") + name, [this, run = run] { (this->*run)(); });
  // Selects a prop by its place in the list, as choosing its entry does (for scripts).
  operations.Add("GiftCon.TakeChose", [this](const OperationArgs& args) {
    // The sign is tested before the cast, because -1 would become a huge size_t. TakeChose checks
    // the upper end.
    if (int which = 0; utf8::ParseInt(args[0], which) && which >= 0) TakeChose(static_cast<size_t>(which));
  }, 1);
}

void GiftCon::Load() {
  // A description is taken as the sign of a choice, so a character with an empty one would keep
  // this panel from opening.
  for (const Node* des : {CharCon.LeftDes, CharCon.RightDes})
    if (!des || des->text.empty()) return;  // both characters must be chosen first
  panel_->shown = true;
  // This deal is free and happens at each opening, replacing the gifts of the last one. FreshCost
  // is not set back.
  FreshGift();
  FreshState();
}

void GiftCon::FreshGift() {
  std::vector<std::string>& gifts = allRes.SaveDate.Gift;
  gifts.clear();
  List->RemoveChildren();
  // Drawn from a copy from which each pick is removed, so one entry cannot be dealt twice and
  // AllGiftDate stays whole. With fewer than four gifts, all of them are dealt.
  std::vector<GiftDate> left = allRes.AllGiftDate;
  for (int deal = 0; deal < kGiftCount && !left.empty(); ++deal) {
    // The drawn index has to be below left.size(), since the iterator is dereferenced and erased.
    const auto picked = left.begin() + screen_.services.random.Range(0, static_cast<int>(left.size()));
    if (Node* card = screen_.services.layouts.Instantiate(kGiftPre, *List)) {
      card->name = picked->Name;
      ShowGiftCard(*card, *picked);
    }
    // Recorded even if no card could be built, so the run record does not depend on the template.
    // It must come before the erase, which invalidates the iterator.
    gifts.push_back(picked->Name);
    left.erase(picked);
  }
  freshCostText_->text = std::to_string(FreshCost);
}

void GiftCon::CostFresh() {
  int& points = allRes.GlobalDate.FatePoint;
  // Checked before anything changes, so a refusal keeps both the points and the current gifts.
  if (Refused(*fresh_, WhyNotPay(allRes.GlobalDate, FreshCost))) return;
  points -= FreshCost;
  // Raised after paying but before FreshGift, which prints the next price. At a cost of 10 the
  // player pays 10 and then sees 15.
  FreshCost += kFreshCostRise;
  FreshGift();
  FreshState();
}

// The purchases share one stock of points, so spending on one can put another out of reach; for
// that reason each price and button is worked out anew here. Call it after any change to the
// points.
void GiftCon::FreshState() {
  const GlobalDate& global = allRes.GlobalDate;
  for (const StartValue& value : kStartValues) {
    SetText(State->FindPath(std::string(value.entry) + "/Count"), std::to_string(global.*value.value));
    SetText(State->FindPath(std::string(value.entry) + "/Cost"), std::to_string(PriceOf(global, value)));
    if (Node* add = State->FindPath(std::string(value.entry) + "/Add"))
      SetUsable(*add, WhyNotPay(global, PriceOf(global, value)).empty());
  }
  fatePointText_->text = "命运点数[" + std::to_string(global.FatePoint) + "]";
  SetUsable(*fresh_, WhyNotPay(global, FreshCost).empty());
  // Once the nightmare is open the button stays, disabled, to say so.
  SetUsable(*buyDream_, WhyNotDream().empty());
  buyDreamCost_->text = DreamOpen() ? "已解锁" : "花费 " + std::to_string(kDreamPrice);
}

// canPlay is one string of open modes, searched for the name that BuyDream appends.
bool GiftCon::DreamOpen() const { return allRes.GlobalDate.canPlay.find(kDream) != std::string::npos; }

std::string GiftCon::WhyNotDream() const {
  // The open state comes first, so an owner with few points is told it is unlocked and not that
  // points are lacking.
  return DreamOpen() ? "已解锁" : WhyNotPay(allRes.GlobalDate, kDreamPrice);
}

void GiftCon::BuyStartValue(const char* entry) {
  GlobalDate& global = allRes.GlobalDate;
  const auto value = std::find_if(std::begin(kStartValues), std::end(kStartValues),
                                  [&](const StartValue& v) { return std::string_view(v.entry) == entry; });
  if (value == std::end(kStartValues)) return;
  // Taken before the rise, since the price follows from the value. Rob at 3 costs 6 and becomes 6,
  // so the next rise costs 12.
  const int price = PriceOf(global, *value);
  Node* add = State->FindPath(std::string(entry) + "/Add");  // required by the screen
  if (add && !Refused(*add, WhyNotPay(global, price))) {
    global.FatePoint -= price;
    global.*value->value += value->rise;
  }
  FreshState();
}

void GiftCon::StrAdd() { BuyStartValue("Str"); }
void GiftCon::AgiAdd() { BuyStartValue("Agi"); }
void GiftCon::IntAdd() { BuyStartValue("Int"); }
void GiftCon::BloodAdd() { BuyStartValue("Blood"); }
void GiftCon::RobAdd() { BuyStartValue("Rob"); }

void GiftCon::OpenProp() {
  PropPanel->shown = true;
  propList_->RemoveChildren();
  const size_t count = allRes.GlobalDate.AllPropDate.size();
  for (size_t index = 0; index < count; ++index) {
    // The entry at place index stands for the prop at the same index. TakeChose and the selection
    // mark rely on this, so entries must be neither sorted nor filtered here.
    PropChosePre* pre = PropChosePre::Make(screen_.services.layouts, kPropPre, *propList_, allRes, index);
    // Stopping, not skipping, keeps the places and indices equal.
    if (!pre) break;
    pre->giftCon = this;
  }
  noProps_->shown = count == 0;
  // The old selection is dropped before the refresh, so the panel opens with no prop marked and no
  // price.
  Chosed.reset();
  PropDesFresh();
}

void GiftCon::TakeChose(size_t Which) {
  // An index past the end is ignored and the earlier selection stays.
  if (Which >= allRes.GlobalDate.AllPropDate.size()) return;
  Chosed = Which;
  PropDesFresh();
}

PropDate* GiftCon::ChosedProp() const {
  auto& props = allRes.GlobalDate.AllPropDate;
  // The index is checked at each use, in case the list has become shorter since the selection. The
  // pointer leads into the list itself, so it must not be kept across a change of its size.
  return Chosed && *Chosed < props.size() ? &props[*Chosed] : nullptr;
}

void GiftCon::PropDesFresh() {
  const PropDate* prop = ChosedProp();
  // The selected entry is marked, so the player sees what the level-up is for.
  for (const auto& entry : propList_->Children())
    if (Node* mark = entry->Find("Chosed")) mark->shown = Chosed && entry->SiblingIndex() == *Chosed;
  PropDes->text = prop ? dw::PropDes(*prop) : "";
  // The price of the next level; a dash stands in when nothing is selected.
  ChosePropCost->text = prop ? std::to_string(LevUpPrice(prop->Lev)) : "—";
  FreshLevUp();
}

void GiftCon::FreshLevUp() {
  const PropDate* prop = ChosedProp();
  // At the top level the button says so instead of taking points.
  const bool top = prop && prop->Lev >= kMaxPropLev;
  // With nothing selected the button is unusable but keeps its normal text; only the top level
  // switches to the Max text.
  SetUsable(*levUp_, WhyNotLevUp().empty());
  levUpText_->shown = !top;
  levUpMax_->shown = top;
}

std::string GiftCon::WhyNotLevUp() const {
  const PropDate* prop = ChosedProp();
  // This must stay first, since the tests below read the prop.
  if (!prop) return "请先选择一件道具";
  if (prop->Lev >= kMaxPropLev) return "已达最高等级";
  return WhyNotPay(allRes.GlobalDate, LevUpPrice(prop->Lev));
}

void GiftCon::PropLevUp() {
  // The pointer may be null here, but then WhyNotLevUp gives a reason and the block is not
  // entered.
  if (PropDate* prop = ChosedProp(); !Refused(*levUp_, WhyNotLevUp())) {
    // The price is that of the level being left, so it is paid before the level rises: from level
    // 4 it takes 21, and the next rise costs 26.
    allRes.GlobalDate.FatePoint -= LevUpPrice(prop->Lev);
    ++prop->Lev;
  }
  // The level changes the description and its price, the points affect the other buttons, and the
  // entries in the list are refreshed too. All this also runs after a refusal.
  PropDesFresh();
  FreshState();
  PropListFresh();
}

void GiftCon::PropListFresh() {
  for (const auto& entry : propList_->Children())
    if (auto* pre = entry->Get<PropChosePre>()) pre->Fresh();
}

void GiftCon::BuyDream() {
  GlobalDate& global = allRes.GlobalDate;
  if (Refused(*buyDream_, WhyNotDream())) return;  // never paid twice
  global.FatePoint -= kDreamPrice;
  // Appended, so modes already open stay open. From 350 points, 50 remain.
  global.canPlay += kDream;
  FreshState();
}

// Only shows the story picker; the gift panel is not hidden here.
void GiftCon::EnterStoryChose() { storyChose_->shown = true; }

}  // namespace dw
