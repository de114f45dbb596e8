#pragma once
// One choice entry of the event panel: the choice's text and a summary of what it does; taking it
// opens its rewards, applies its value command and closes the event with the result.
#include <string>

#include "engine/node.hpp"
#include "game/content/narrative_records.hpp"

namespace dw {

class Control;

class Choses : public Component {
 public:
  // The entry `entry` (a copy of the template "ChosePre") owns its Choses; a click takes the choice.
  Choses(Control& con, Node& entry);

  void LoadChoses(const ThingChoseDate& TarChose);
  void Chose();

  ThingChoseDate Date;
  Node* Des = nullptr;        // the choice's text
  Node* EffectDes = nullptr;  // its effect summary
  Control& Con;
};

}  // namespace dw
