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
    {"癫狂", "他们说我疯了。\n可在梦里，只有疯子才能活到天亮。\n笑声越大，刀就越快。"},
    {"太阳碎片", "坠落的太阳碎成了千万片，\n每一片都还记得燃烧的滋味。\n握紧它，就别怕烫手。"},
    {"杀戮之梦", "那是一个只剩刀光的梦。\n醒来时，指缝里的血还没有干。\n医生，你确定那只是梦吗？"},
    {"梦境重演", "同一场梦，做了一遍又一遍，\n每一次都只差一点点。\n这一次，结局会不一样吗？"},
    {"鳞显", "皮肤下面，有什么在缓缓游动。\n一片，两片……青色的鳞从伤口里探出来。\n蛇从不急着咬人。"},
}};

}  // namespace

UICardCheckPre::UICardCheckPre(Node& view, XCardDate card_, const AllRes& con)
    : card(std::move(card_)), Con(con), Name(view.Find("Name")), Pic(view.Find("Pic")), view_(view) {
  view.onClick = [this] { Chose(); };
  Fresh();
}

void UICardCheckPre::Fresh() { ShowCardFace(Con, card, Name, Pic, view_.FindPath("Cost/Text")); }

void UICardCheckPre::Chose() {
  Node* above = Ancestor(view_, 4);
  Node* panel = above ? above->Find("CardDesPanel") : nullptr;
  if (!panel) return;
  panel->shown = true;
  if (Node* des = panel->Find("Des")) des->text = CardRecordDes(Con, card.CardName);
  Node* addDes = panel->Parent() ? panel->Parent()->Find("AddDes") : nullptr;
  if (!addDes) return;
  addDes->shown = false;
  for (const CardLore& known : kCardLore) {
    if (known.card != card.CardName) continue;
    addDes->shown = true;
    if (Node* text = addDes->Find("Text")) text->text = std::string(known.lore);
  }
}

}  // namespace dw
