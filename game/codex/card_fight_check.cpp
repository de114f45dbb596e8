/*
 * Shows one kind of pile for both characters side by side. Bind finds the nodes and registers the
 * operations, and has to run before Check or Clear, which use the node pointers untested. Check
 * picks the pile by name from a table, then ShowPile rebuilds each half from the fight as it
 * stands at that moment.
 */
#include "game/codex/card_fight_check.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/codex/card_entry.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr const char* kPanel = "CardFightCheck";
constexpr const char* kNoPile = "牌库";  // the heading when no known pile is asked for

// The piles the browser shows, by the names of their buttons.
struct Pile {
  const char* name;
  // Members of the fight instead of vectors, so the table stays constant while each Check reads
  // whichever fight Con holds then.
  std::vector<std::string> FightCon::*left;
  std::vector<std::string> FightCon::*right;
};
const Pile kPiles[] = {
    {"抽牌库", &FightCon::DrawCardLeft, &FightCon::DrawCardRight},
    {"弃牌库", &FightCon::DeadCardLeft, &FightCon::DeadCardRight},
};

const Pile* FindPile(std::string_view name) {
  const auto pile = std::find_if(std::begin(kPiles), std::end(kPiles), [&](const Pile& p) { return p.name == name; });
  return pile == std::end(kPiles) ? nullptr : &*pile;
}

}  // namespace

void CardFightCheck::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, kPanel);
  title_ = &screen.Need(*panel_, "Title");
  Char = &screen.Need(*panel_, "Char");
  BindSide(screen, left_, "Left", "LeftList");
  BindSide(screen, right_, "Right", "RightList");
  // Set only after both BindSide calls, which create the lists these point into.
  LeftList = &left_.list->List;
  RightList = &right_.list->List;
  CardDesPanel = &screen.Need(*Char, "CardDesPanel");
  screen.Need(*CardDesPanel, "Des/Text");  // where a held card writes its text
  NeedCardEntryTemplates(screen, Con.links.layouts);
  for (const auto& [field, node] : {std::pair{"Char", Char}, {"LeftList", LeftList}, {"RightList", RightList},
                                    {"CardDesPanel", CardDesPanel}})
    screen.Expose(std::string("CardFightCheck.") + field, *node);
  operations.Add("CardFightCheck.Check", [this](const OperationArgs& args) { Check(args[0]); }, 1);
  operations.Add("CardFightCheck.Clear", [this] { Clear(); });
}

// For "Left" the nodes are "LeftBox" and "LeftTitle" under Char, so Char must be found first; the
// note "None" lies inside the box.
void CardFightCheck::BindSide(Screen& screen, Side& side, const char* half, const char* listName) {
  const std::string at = half;
  side.list = std::make_unique<ScrolledList>(screen, *Char, at + "Box", listName);
  side.title = &screen.Need(*Char, at + "Title");
  side.empty = &screen.Need(side.list->Box, "None");
}

void CardFightCheck::Check(const std::string& Tar) {
  const Pile* pile = FindPile(Tar);
  title_->text = pile ? pile->name : kNoPile;
  CardDesPanel->shown = false;
  // Const like the fight's piles seen through `fight`, so the choices below yield a reference and
  // copy no pile.
  static const std::vector<std::string> kNone;
  const FightCon* fight = Con.Fight;
  // Without a fight both halves are empty and their headings carry no name; with a fight but an
  // unknown pile name, the names still show.
  ShowPile(left_, pile && fight ? fight->*pile->left : kNone, fight ? fight->LeftName : nullptr);
  ShowPile(right_, pile && fight ? fight->*pile->right : kNone, fight ? fight->RightName : nullptr);
}

void CardFightCheck::Clear() {
  // The headings keep their last text and count; only the lists and the empty notes change.
  for (Side* side : {&left_, &right_}) {
    side->list->List.RemoveChildren();
    side->list->Fit();
    side->empty->shown = true;
  }
}

void CardFightCheck::ShowPile(Side& side, const std::vector<std::string>& pile, const Node* name) {
  side.list->List.RemoveChildren();
  AddCardEntries(Con, side.list->List, pile);
  // Has to follow AddCardEntries, since Fit passes on the drags of the entries in the list at that
  // moment.
  side.list->Fit();
  side.empty->shown = pile.empty();
  // Three cards under the name "A" give "A · 3张"; without a name it is "3张".
  side.title->text = (name ? name->text + " · " : std::string()) + std::to_string(pile.size()) + "张";
}

}  // namespace dw
