/*
 * Fills the status panel from the run's save record. Bind comes first: it finds the nodes, builds
 * the two scrolled lists and registers the operation that calls CharCheck. CharCheck then writes
 * the value texts and rebuilds both lists from the record on every call, so nothing shown is
 * carried over from an earlier opening.
 */
#include "game/codex/char_date_check.hpp"

#include <iostream>
#include <string>
#include <utility>

#include "engine/layouts.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/picks/gift_card.hpp"
#include "game/picks/relic_check_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr const char* kPanel = "CharDateCheck";
constexpr const char* kRelicPre = "RelicCheckPre";
constexpr const char* kGiftPre = "Title.GiftPre";  // the very card the gift deal shows

// The values shown as a tag and a number; life, shown with its maximum, comes first.
struct ValueText {
  const char* path;
  Node* CharDateCheck::*text;
  const char* tag;
  int PlayerDate::*value;
};
// Bind and CharCheck both walk this table, so a row gives a value its node and its text together.
// With Gold at 120 the row writes "[金币]120".
constexpr ValueText kValues[] = {
    {"Values/Gold", &CharDateCheck::Gold, "[金币]", &PlayerDate::Gold},
    {"Values/Str", &CharDateCheck::Str, "[力量]", &PlayerDate::Str},
    {"Values/Agi", &CharDateCheck::Agi, "[敏捷]", &PlayerDate::Agi},
    {"Values/Int", &CharDateCheck::Int, "[智力]", &PlayerDate::Int},
};

}  // namespace

void CharDateCheck::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, kPanel);
  Blood = &screen.Need(*panel_, "Values/Blood");
  for (const ValueText& value : kValues) this->*value.text = &screen.Need(*panel_, value.path);
  Seed = &screen.Need(*panel_, "Seed");
  DesPanel = &screen.Need(*panel_, "DesPanel");
  Des = &screen.Need(*DesPanel, "Des");
  // The lists own the scrolling; RelicList and GiftList only point at nodes the boxes refer to.
  relics_ = std::make_unique<ScrolledList>(screen, *panel_, "Relics", "RelicList");
  gifts_ = std::make_unique<ScrolledList>(screen, *panel_, "Gifts", "GiftList");
  RelicList = &relics_->List;
  GiftList = &gifts_->List;
  noRelic_ = &screen.Need(*panel_, "Relics/None");
  noGift_ = &screen.Need(*panel_, "Gifts/None");
  for (const char* name : {kRelicPre, kGiftPre}) Con.links.layouts.Need(screen, name);
  // The first entry spells out std::pair so that the list's element type can be deduced; the plain
  // braces after it convert to that type.
  for (const auto& [field, node] : {std::pair{"Blood", Blood}, {"Gold", Gold}, {"Str", Str}, {"Agi", Agi},
                                    {"Int", Int}, {"Seed", Seed}, {"DesPanel", DesPanel}, {"Des", Des},
                                    {"RelicList", RelicList}, {"GiftList", GiftList}})
    screen.Expose(std::string("CharDateCheck.") + field, *node);
  operations.Add("CharDateCheck.CharCheck", [this] { CharCheck(); });
}

void CharDateCheck::CharCheck() {
  panel_->shown = true;
  // Hidden on each opening, so the text of a relic pressed earlier does not stay up.
  DesPanel->shown = false;
  const PlayerDate& player = Con.links.res.SaveDate.playerDate;
  Blood->text = "[生命]" + std::to_string(player.Blood) + "/" + std::to_string(player.MaxBlood);
  for (const ValueText& value : kValues) (this->*value.text)->text = value.tag + std::to_string(player.*value.value);
  Seed->text = Control::RunSeedText(Con.links.res.SaveDate);
  ShowRelics();
  ShowGifts();
}

void CharDateCheck::ShowRelics() {
  // Emptied first, or each opening would append the same relics again.
  RelicList->RemoveChildren();
  const AllRes& res = Con.links.res;
  for (const RelicDate& owned : res.SaveDate.RelicHave) {
    Node* view = Con.links.layouts.Instantiate(kRelicPre, *RelicList);
    if (!view) break;
    // The content's record is preferred; a relic it lacks still gets an icon from the saved one.
    const RelicDate* relic = res.FindRelic(owned.Name);
    if (!relic) std::cerr << "dreamward: no relic named \"" << owned.Name << "\"; the run's own record shows\n";
    RelicCheckPre& icon = AttachTo<RelicCheckPre>(*view, relic ? *relic : owned, Con);
    // All icons share one description panel, so the latest text written there replaces the one
    // before.
    icon.CharDesPanel = DesPanel;
    icon.CharDes = Des;
  }
  noRelic_->shown = RelicList->ChildCount() == 0;
  // Fit wraps the press and release handlers the views have by now, so it runs after the loop; a
  // handler assigned later would replace the wrapped one.
  relics_->Fit();
}

void CharDateCheck::ShowGifts() {
  GiftList->RemoveChildren();
  const AllRes& res = Con.links.res;
  for (const std::string& name : res.SaveDate.Gift) {
    Node* card = Con.links.layouts.Instantiate(kGiftPre, *GiftList);
    if (!card) break;
    card->name = name;
    const GiftDate* gift = res.FindGift(name);
    if (!gift) std::cerr << "dreamward: no gift named \"" << name << "\"\n";
    // Both branches yield a temporary copy that ends with this statement, so a reference to it
    // must not be kept.
    ShowGiftCard(*card, gift ? *gift : GiftDate{name, "", 0});
  }
  // Counts the cards made, not the names in the record.
  noGift_->shown = GiftList->ChildCount() == 0;
  gifts_->Fit();
}

}  // namespace dw
