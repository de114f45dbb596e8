/*
 * A gallery card fills its face when built and, once clicked, writes its text into a description
 * panel found by climbing the tree. Cards under the same ancestor share that panel and the lore
 * box beside it, so a click replaces what the previous one showed. Lore comes from a fixed table,
 * matched by exact card name.
 */
#include "game/picks/ui_card_check_pre.hpp"

#include <array>
#include <string_view>

#include "game/content/all_res.hpp"
#include "game/picks/card_face.hpp"
#include "game/picks/view_object.hpp"

namespace dw {

namespace {

struct CardLore {
  std::string_view card, lore;
};
constexpr std::array<CardLore, 5> kCardLore = {{
    {"癫狂", "于夕说，疯掉的时候，人会觉得特别清醒。\n她把这张牌推到你面前：\n“拿去吧，医生。我的清醒，分你一点。”"},
    {"太阳碎片", "北方的沙漠里，太阳每天都被拖回笼中。\n拖行的路上，它掉下了这一片。\n阳说：它死过很多次，每一次都会再升起来。"},
    {"杀戮之梦", "“哥哥，这一场梦很锋利，别握得太紧。”\n她在梦的边上等你回来，\n替你把手上的血，一点一点擦干净。"},
    {"梦境重演", "第九天过完，又是第一天。\n同一场梦做了一遍又一遍，每次都只差一点点。\n这一次，你打算在哪里回头？"},
    {"鳞显", "地宫里的石俑守了她几百年。\n鳞片一片片长出来的时候，她没有哭。\n“外面的人……你不许笑。”"},
}};

}  // namespace

UICardCheckPre::UICardCheckPre(Node& view, XCardDate card_, const AllRes& con)
    : card(std::move(card_)), Con(con), Name(view.Find("Name")), Pic(view.Find("Pic")), view_(view) {
  view.onClick = [this] { Chose(); };
  // Reads the member `card`, since `card_` has been moved from by now.
  ExplainCard(view, Con, card.CardName);
  Fresh();
}

void UICardCheckPre::Fresh() {
  ShowCardFace(Con, card, Name, Pic, view_.FindPath("Cost/Text"));
  if (Node* tease = view_.Find("Tease")) tease->text = card.CardTease;  // the text a hand card's face shows
}

void UICardCheckPre::Chose() {
  Node* above = Ancestor(view_, 4);
  Node* panel = above ? above->Find("CardDesPanel") : nullptr;
  if (!panel) return;
  panel->shown = true;
  if (Node* des = panel->Find("Des")) des->text = CardRecordDes(Con, card.CardName);
  Node* addDes = panel->Parent() ? panel->Parent()->Find("AddDes") : nullptr;
  if (!addDes) return;
  // Hidden before the search: after a click on "鳞显", a card outside the table would otherwise keep
  // that lore on show.
  addDes->shown = false;
  for (const CardLore& known : kCardLore) {
    if (known.card != card.CardName) continue;
    addDes->shown = true;
    if (Node* text = addDes->Find("Text")) text->text = std::string(known.lore);
  }
}

}  // namespace dw
