#pragma once
// The place panel: a place's picture, text and name, the way out and the choices made there. Its
// object rides on the panel node; nothing in the game fills it yet.
#include "engine/node.hpp"

namespace dw {

class MapCon : public Component {
 public:
  // The panel's parts by name, at any depth under it; a missing one stays nullptr.
  explicit MapCon(Node& panel);

  Node* BackPic = nullptr;
  Node* BackDes = nullptr;
  Node* PlaceName = nullptr;
  Node* Exit = nullptr;
  Node* Choses = nullptr;  // holds the choice buttons
};

}  // namespace dw
