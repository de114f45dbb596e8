#pragma once
// A panel that can cover the map: while it is shown the map's link lines are hidden (once at once
// and again 0.3 s later, after the panel's own set-up), and when it is hidden they are drawn again
// unless another covering panel is still up. Closing a battle, a dialogue or the hub brings the
// map's music back (the audio keeps it from starting while another main panel is shown).
#include "engine/node.hpp"

namespace dw {

class TowerCon;

class LineSeeCon {
 public:
  LineSeeCon(TowerCon& tower, Node& panel) : Tower(tower), Panel(panel), wasShown(panel.shown) {}

  // Called every frame: acts when the panel was shown or hidden since the last frame.
  void Check();
  void LineDes();

  TowerCon& Tower;
  Node& Panel;

 private:
  bool wasShown;
};

}  // namespace dw
