#pragma once
// One relic of a relic reward (or of the corridor's gallery): its picture, name, description and
// story; chosen from a reward, the run gains it.
#include "engine/node.hpp"
#include "game/content/combat_records.hpp"

namespace dw {

class AllRes;
class Control;

class RelicPre : public Component {
 public:
  // `view` is a copy of the template "RelicPre".
  RelicPre(Node& view, RelicDate relic, const AllRes& res);

  RelicDate Relic;
  Node* Pic = nullptr;
  Node* Name = nullptr;
  Node* Des = nullptr;
  Node* Story = nullptr;
  Control* Con = nullptr;  // linked inside the run only

  // Fills the face inside the run, where choosing it takes it.
  void LoadDate(Control& con);
  // Fills the face where only the registry is at hand: it can be looked at, not taken.
  void LoadUIDate();
  // A view that only shows what is owned: it cannot be clicked.
  void ShowOnly();
  // The run gains the relic; the relic panel and the battle screen close.
  void Chose();

 private:
  void ShowFace();
  Node& view_;
  const AllRes& res_;
};

}  // namespace dw
