#pragma once
// A card of the record browsers: pressed it shows its text in the browser's "CardDesPanel".
#include <string>

#include "engine/node.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class Control;

class CardCheckPre : public Component {
 public:
  // `view` is a copy of the template "CardCheckPre"; the browser's "CardDesPanel" is a child of the
  // node three levels above it.
  CardCheckPre(Node& view, XCardDate card, Control& con);

  XCardDate card;
  std::string CardAdd;  // the entry's add-on, kept for the browser; not shown
  Control& Con;
  Node* Name = nullptr;
  Node* Pic = nullptr;

  void Fresh();
  void Press();
  void Release();

 private:
  Node* DesPanel() const;
  Node& view_;
};

}  // namespace dw
