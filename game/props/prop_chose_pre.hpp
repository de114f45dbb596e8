#pragma once
// One prop entry: its picture, name and level. On the preparation screen choosing it selects the
// prop for a level-up; on the game screen it picks the prop to give to a character.
#include <cstddef>
#include <string>

#include "engine/node.hpp"
#include "game/content/combat_records.hpp"

namespace dw {

class AllRes;
class Control;
class GiftCon;
class Layouts;

class PropChosePre : public Component {
 public:
  // An entry for the prop at `index` of the cross-run record's props, a copy of `templateName`
  // appended to `list` and named after the prop; nullptr without the template or the prop.
  static PropChosePre* Make(const Layouts& layouts, const std::string& templateName, Node& list, AllRes& res,
                            size_t index);

  PropChosePre(Node& view, AllRes& res, size_t index);

  Node& View;  // the entry itself
  // Its prop, looked up each time so a level-up shows at once; nullptr if the list has shrunk.
  dw::PropDate* PropDate() const;
  Node* Pic = nullptr;
  Node* Name = nullptr;  // the "Text" of the entry's "Name"
  Node* Lev = nullptr;   // the "Text" of the entry's "Lev"
  AllRes& allRes;
  GiftCon* giftCon = nullptr;  // linked on the preparation screen only
  Control* Con = nullptr;      // linked on the game screen only

  // Picture, name and level of its prop.
  void TakeDate();
  // The level text after a level-up.
  void Fresh();
  // Preparation screen: selects the prop and shows its description and price.
  void Chose();
  // Game screen: picks the prop to give and describes it in the panel's "PropMessage".
  void FightChose();

 private:
  size_t index_;
};

}  // namespace dw
