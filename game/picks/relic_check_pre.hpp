#pragma once
// A relic icon of the battle's relic bar or of the character panel: pressed it shows the relic's
// name and description.
#include "engine/node.hpp"
#include "game/content/combat_records.hpp"

namespace dw {

class Control;

class RelicCheckPre : public Component {
 public:
  // `view` is a copy of the template "RelicCheckPre".
  RelicCheckPre(Node& view, RelicDate relic, Control& con);

  RelicDate Relic;
  Control& Con;
  Node* Name = nullptr;
  Node* Pic = nullptr;
  // The character panel's description, used while the battle screen is not shown: the panel and
  // the text inside it (set by the panel that makes the icon).
  Node* CharDesPanel = nullptr;
  Node* CharDes = nullptr;

  void Fresh();
  void Press();
  void Release();

 private:
  // The battle's description panel while the battle screen is shown, else the character panel's.
  Node* ShownDesPanel() const;
};

}  // namespace dw
