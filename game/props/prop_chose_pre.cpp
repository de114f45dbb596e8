/*
 * Builds a prop entry from a template and ties it to its prop by index. Make fills the entry and
 * installs a click handler, and the caller then sets giftCon or Con, which decides what a press
 * does. Texts are copied into the nodes, so a level change appears only after Fresh.
 */
#include "game/props/prop_chose_pre.hpp"

#include <memory>

#include "engine/layouts.hpp"
#include "game/content/all_res.hpp"
#include "game/props/prop_des.hpp"
#include "game/run/control.hpp"
#include "game/title/gift_con.hpp"

namespace dw {

PropChosePre* PropChosePre::Make(const Layouts& layouts, const std::string& templateName, Node& list, AllRes& res,
                                 size_t index) {
  // Checked before the template is copied, so a bad index leaves no empty entry in the list.
  if (index >= res.GlobalDate.AllPropDate.size()) return nullptr;
  Node* view = layouts.Instantiate(templateName, list);
  if (!view) return nullptr;
  view->name = res.GlobalDate.AllPropDate[index].PropertyName;
  auto object = std::make_unique<PropChosePre>(*view, res, index);
  PropChosePre* pre = object.get();
  view->component = std::move(object);
  // Choosing means a level-up on the preparation screen and giving on the game screen.
  view->onClick = [pre] {
    // Tested at the press, not in Make, because the caller links the controller after Make
    // returns.
    if (pre->giftCon) pre->Chose();
    else pre->FightChose();
  };
  pre->TakeDate();
  return pre;
}

PropChosePre::PropChosePre(Node& view, AllRes& res, size_t index)
    : View(view),
      Pic(view.Find("Pic")),
      Name(view.FindPath("Name/Text")),
      Lev(view.FindPath("Lev/Text")),
      allRes(res),
      index_(index) {}

dw::PropDate* PropChosePre::PropDate() const {
  auto& props = allRes.GlobalDate.AllPropDate;
  // Holding an index instead of a pointer keeps the entry valid when the vector reallocates.
  return index_ < props.size() ? &props[index_] : nullptr;
}

void PropChosePre::TakeDate() {
  const dw::PropDate* prop = PropDate();
  if (!prop) return;
  if (Pic) {
    Pic->pictureList = "CardPics";
    Pic->picture = allRes.CardPics.Find(prop->Pic);
  }
  if (Name) Name->text = prop->PropertyName;
  Fresh();
}

void PropChosePre::Fresh() {
  if (const dw::PropDate* prop = PropDate(); prop && Lev) Lev->text = std::to_string(prop->Lev);
}

void PropChosePre::Chose() {
  if (giftCon) giftCon->TakeChose(index_);
}

void PropChosePre::FightChose() {
  const dw::PropDate* prop = PropDate();
  if (!Con || !prop) return;
  Con->ChosedProp = prop->PropertyName;
  if (Node* message = Con->PropCon ? Con->PropCon->FindPath("PropMessage/Text") : nullptr) message->text = PropDes(*prop);
}

}  // namespace dw
