/*
 * Runs the side panels of the corridor and the difficulty step of the mode menu. Opening a panel
 * first hides its siblings, then brings its content up to date from the saved data. Endings and
 * news pages are fixed nodes of the layout that are only shown or hidden, while the relic entries
 * and run cards are removed and built again at each opening. The scrolling lists are fitted last,
 * because their range is measured from the entries shown at that moment. Buying a page spends fate
 * points from the cross-run data, and the difficulty goes straight into the run record.
 */
#include "game/title/corridor_con.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iostream>
#include <span>
#include <string_view>
#include <utility>

#include "game/picks/relic_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/screens/date_screen.hpp"
#include "game/screens/refusal.hpp"
#include "game/title/card_gallery.hpp"
#include "game/title/run_card.hpp"

namespace dw {

namespace {

// Each name is used twice: as the child's name in the gallery and as the text searched for in
// EndUnLock. A change here has to match both.
constexpr std::array<std::string_view, 5> kEndings = {"亦真亦幻", "命运的裂隙", "就此逝去", "回归", "我是你的牢笼"};
constexpr std::array<std::string_view, 2> kSpecialEndings = {"空白王座", "小小的恶意"};
constexpr const char* kCover = "??";

constexpr const char* kRunCard = "Title.RunCard";

constexpr int kNewsPrice = 10;
constexpr float kNewsFontSize = 30;

// The bounds of DreamHard; a step beyond them stops at the bound.
constexpr float kEasiest = 1, kHardest = 3;
// The names of the difficulty marks; a value between two marks is named like the easiest.
struct HardName {
  float value;
  const char* name;
};
// ShowHard compares these with ==, which works because 1.5, 2, 2.5 and 3 are exact in binary
// floating point. A mark such as 1.2 could be missed after several steps.
constexpr std::array<HardName, 4> kHardNames = {{{3, "？？"}, {2.5f, "梦魇"}, {2, "极难"}, {1.5f, "较难"}}};
constexpr const char* kPlainHard = "一般";

// Each ending's child of its gallery, checked once the layout is built.
void NeedEndings(DateScreen& screen, Node& gallery, std::span<const std::string_view> endings) {
  for (std::string_view name : endings) screen.Need(gallery, std::string(name) + "/" + kCover);
}

// The gallery box around a list; a list missing from the layout (already reported) stands for itself.
Node& GalleryOf(Node& list) { return list.Parent() ? *list.Parent() : list; }

}  // namespace

// Members are initialised in the order the header declares them, not the order written here.
// PanelLeft must therefore stay declared before the panels found inside it, CardPanel before
// cardCount_, and the scrolls after the lists they take.
CorridorCon::CorridorCon(DateScreen& screen)
    : Res(screen.Res),
      PanelLeft(screen.Need(screen.Canvas, "Corridor/PanelLeft")),
      EndPanel(screen.Need(PanelLeft, "EndPanel")),
      SpeEnd(screen.Need(PanelLeft, "SpeEnd")),
      NewPanel(screen.Need(PanelLeft, "NewPanel")),
      CardPanel(screen.Need(PanelLeft, "CardGallery/CardPanel")),
      RelicPanel(screen.Need(PanelLeft, "RelicPanel")),
      RelicList(screen.Need(RelicPanel, "RelicList")),
      HistoryPanel(screen.Need(PanelLeft, "HistoryPanel")),
      screen_(screen),
      newList_(screen.Need(NewPanel, "List/NewList")),
      left_(screen.Need(NewPanel, "Buy/Left")),
      buyButton_(screen.Need(NewPanel, "Buy/BuyBtn")),
      hard_(screen.Need(screen.Canvas, "StoryChose/Panel/NightMare/HardShow/Hard")),
      runList_(screen.Need(HistoryPanel, "List/RunList")),
      historyHint_(screen.Need(HistoryPanel, "Hint")),
      historyEmpty_(screen.Need(HistoryPanel, "Empty")),
      cardCount_(screen.Need(GalleryOf(CardPanel), "Head/Count")),
      newScroll_(screen, screen.Need(NewPanel, "List"), newList_, screen.Need(NewPanel, "List/Slider")),
      cardScroll_(screen, GalleryOf(CardPanel), CardPanel, screen.Need(GalleryOf(CardPanel), "Slider")),
      relicScroll_(screen, RelicPanel, RelicList, screen.Need(RelicPanel, "Slider")),
      historyScroll_(screen, screen.Need(HistoryPanel, "List"), runList_, screen.Need(HistoryPanel, "List/Slider")) {
  NeedEndings(screen, EndPanel, kEndings);
  NeedEndings(screen, SpeEnd, kSpecialEndings);
  // The card entries look four levels up, beside the galleries, for their description panels.
  screen.Need(screen.Canvas, "Corridor/CardDesPanel/Des");
  screen.Need(screen.Canvas, "Corridor/AddDes/Text");
  // Asked for up front, so a missing template shows when the screen is built and not first when
  // the history is opened.
  screen.services.layouts.Need(screen, kRunCard);
  NeedCardGallery(screen);
  // The fields are references, so & yields the address of the node itself.
  const std::pair<const char*, Node*> fields[] = {{"PanelLeft", &PanelLeft}, {"EndPanel", &EndPanel},
                                                  {"SpeEnd", &SpeEnd},       {"NewPanel", &NewPanel},
                                                  {"CardPanel", &CardPanel}, {"RelicPanel", &RelicPanel},
                                                  {"RelicList", &RelicList}, {"HistoryPanel", &HistoryPanel}};
  for (const auto& [field, node] : fields) screen.Expose(std::string("CorridorCon.") + field, *node);
  ShowHard();  // the mode menu names the difficulty the coming run starts with
}

// Hides each direct child of PanelLeft, whatever it is; something meant to stay visible beside the
// panels cannot be placed directly under it.
void CorridorCon::CloseBeforeOpen() {
  for (const auto& panel : PanelLeft.Children()) panel->shown = false;
}

void CorridorCon::ShowEndings(Node& gallery, std::span<const std::string_view> endings) {
  CloseBeforeOpen();
  gallery.shown = true;
  // The reached endings are one string, searched for each name. If it held just "回归", that ending
  // would lose its cover and the others would keep theirs.
  const std::string& reached = Res.GlobalDate.EndUnLock;
  for (std::string_view name : endings) {
    Node* cover = gallery.FindPath(std::string(name) + "/" + kCover);
    if (cover) cover->shown = reached.find(name) == std::string::npos;
  }
}

void CorridorCon::OpenEnd() { ShowEndings(EndPanel, kEndings); }

void CorridorCon::OpenSpeEnd() { ShowEndings(SpeEnd, kSpecialEndings); }

void CorridorCon::OpenNew() {
  CloseBeforeOpen();
  NewFresh();
  NewPanel.shown = true;
}

// The bought count opens pages from the front, in child order. With 3 bought of 5, shown counts up
// to 3 and the last two pages are hidden; a count above the number of pages shows them all.
void CorridorCon::NewFresh() {
  const int bought = Res.GlobalDate.NewsUnLock;
  int shown = 0;
  for (const auto& entry : newList_.Children()) {
    entry->shown = shown < bought;
    if (!entry->shown) continue;
    ++shown;
    if (Node* des = entry->Find("Des")) des->fontSize = kNewsFontSize;
  }
  left_.text = "当前:" + std::to_string(Res.GlobalDate.FatePoint);
  // Once every page is shown there is nothing left to buy: the button keeps the points from being spent on nothing.
  SetUsable(buyButton_, WhyNotBuyNew().empty());
  if (Node* empty = NewPanel.Find("Empty")) empty->shown = shown == 0;
  // Fit also scrolls back to the top, so the list jumps there after a purchase too.
  newScroll_.Fit();
}

// The page count is tested first, so a player who owns every page is told that and not that points
// are lacking. Exactly 10 points are enough.
std::string CorridorCon::WhyNotBuyNew() const {
  if (Res.GlobalDate.NewsUnLock >= static_cast<int>(newList_.ChildCount())) return "旧报已全部买下";
  return Res.GlobalDate.FatePoint < kNewsPrice ? "命运点数不足" : "";
}

void CorridorCon::BuyNew() {
  GlobalDate& global = Res.GlobalDate;
  // The rule is checked here again and not left to the button, since the operation can be run by
  // name. From 25 points two pages can be bought, leaving 5; the third attempt is refused.
  if (const std::string whyNot = WhyNotBuyNew(); !whyNot.empty()) {
    ShowRefusal(buyButton_, whyNot);
  } else {
    global.FatePoint -= kNewsPrice;
    ++global.NewsUnLock;
  }
  NewFresh();
  screen_.Persist.SaveGlob();
}

void CorridorCon::OpenCard() {
  CloseBeforeOpen();
  // CardPanel is only the list of entries; its parent is the side panel that CloseBeforeOpen has
  // hidden.
  GalleryOf(CardPanel).shown = true;
  FillCardGallery(screen_, CardPanel, cardScroll_, cardCount_, CardPre);
  cardScroll_.Fit();
}

void CorridorCon::OpenRelic() {
  CloseBeforeOpen();
  RelicPanel.shown = true;
  // Without this, each opening would add the relics once more.
  RelicList.RemoveChildren();
  // Only the first relic group is shown, and front() must not be called on an empty list.
  if (!Res.AllRelic.empty()) {
    for (const RelicDate& relic : Res.AllRelic.front().AllRelic) {
      Node* view = screen_.services.layouts.Instantiate(RelicPre, RelicList);
      if (!view) break;
      // The qualification is needed: inside this class, plain RelicPre means the string with the
      // template's name.
      AttachTo<dw::RelicPre>(*view, relic, Res).LoadUIDate();
    }
  }
  relicScroll_.Fit();
}

void CorridorCon::OpenHistory() {
  CloseBeforeOpen();
  HistoryPanel.shown = true;
  runList_.RemoveChildren();
  // Read at each opening, so a run settled since the last one appears. The loop goes backwards
  // because the record keeps the newest run at its end.
  const RunHistory history = screen_.Persist.History.Read();
  for (auto run = history.Runs.rbegin(); run != history.Runs.rend(); ++run) {
    Node* card = screen_.services.layouts.Instantiate(kRunCard, runList_);
    if (!card) break;  // the layout check reports a missing template
    FillRunCard(*card, *run);
  }
  const bool none = history.Runs.empty();
  historyEmpty_.shown = none;
  historyHint_.shown = !none;
  historyHint_.text = "记着最近的" + std::to_string(history.Runs.size()) + "场梦，最新的在最上面";
  historyScroll_.Fit();
}

void CorridorCon::DreamHardCon(float How) {
  float& hard = Res.SaveDate.DreamHard;
  // A step of 1 from 2.5 gives 3.5 and is cut to 3. Clamping cuts infinity as well, but NaN passes
  // through it because its comparisons are false; the next line turns that into the easiest value.
  hard = std::clamp(hard + How, kEasiest, kHardest);
  if (!std::isfinite(hard)) hard = kEasiest;
  ShowHard();
}

void CorridorCon::ShowHard() {
  const float hard = Res.SaveDate.DreamHard;
  // The plain name is set first and replaced only on an exact match, so 1 and 1.75 both read "一般".
  hard_.text = kPlainHard;
  for (const HardName& mark : kHardNames)
    if (hard == mark.value) hard_.text = mark.name;
}

void CorridorCon::Register(Operations& operations) {
  using Plain = void (CorridorCon::*)();
  static constexpr std::pair<const char*, Plain> kPlain[] = {
      {"CloseBeforeOpen", &CorridorCon::CloseBeforeOpen}, {"OpenEnd", &CorridorCon::OpenEnd},
      {"OpenSpeEnd", &CorridorCon::OpenSpeEnd},           {"OpenNew", &CorridorCon::OpenNew},
      {"NewFresh", &CorridorCon::NewFresh},               {"BuyNew", &CorridorCon::BuyNew},
      {"OpenCard", &CorridorCon::OpenCard},               {"OpenRelic", &CorridorCon::OpenRelic},
      {"OpenHistory", &CorridorCon::OpenHistory},
  };
  for (const auto& entry : kPlain) {
    const Plain run = entry.second;
    operations.Add(std::string("CorridorCon.") + entry.first, [this, run] { (this->*run)(); });
  }
  operations.Add("CorridorCon.DreamHardCon", [this](const OperationArgs& args) {
    const std::string& text = args[0];
    float How = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), How);
    // The whole text must be a number: "0.5x" stops early and is rejected, as is "+0.5", since
    // from_chars takes no leading plus. It does accept "inf" and "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(How)) {
      std::cerr << "dreamward: the difficulty step \"" << text << "\" is not a number\n";
      return;
    }
    DreamHardCon(How);
  }, 1);
}

}  // namespace dw
