/*
 * Turns deck entries into card views: each entry is split into a card name and an addition, the
 * name is looked up in the content, and the new view gets the record found along with the
 * addition.
 */
#include "game/codex/card_entry.hpp"

#include <iostream>

#include "engine/layouts.hpp"
#include "game/content/all_res.hpp"
#include "game/picks/card_check_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr const char* kCardPre = "CardCheckPre";
constexpr const char* kAddMark = "Game.CodexCardAdd";

// Returns a copy, because the record made for an unknown name is a local.
XCardDate RecordOf(const AllRes& res, const std::string& CardName) {
  if (const XCardDate* card = res.FindCard(CardName)) return *card;
  std::cerr << "dreamward: no card named \"" << CardName << "\"\n";
  XCardDate unknown;
  unknown.CardName = CardName;
  return unknown;
}

}  // namespace

void NeedCardEntryTemplates(Screen& screen, const Layouts& layouts) {
  for (const char* name : {kCardPre, kAddMark}) layouts.Need(screen, name);
}

void AddCardEntries(Control& con, Node& list, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    Node* view = con.links.layouts.Instantiate(kCardPre, list);
    if (!view) return;  // the missing template is reported when the browser binds
    // "A/B" gives the name "A" and the addition "B"; a plain "A" has an empty addition and gets no
    // mark.
    const CardEntry split = SplitCardEntry(entry);
    AttachTo<CardCheckPre>(*view, RecordOf(con.links.res, split.CardName), con).CardAdd = split.CardAdd;
    if (!split.CardAdd.empty()) con.links.layouts.Instantiate(kAddMark, *view);
  }
}

}  // namespace dw
