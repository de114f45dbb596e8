#pragma once
// A read-only browser of the run, the status panel: the player's values, the relics owned and the run's gifts.
#include "game/run/panel_con.hpp"

namespace dw {

class CharDateCheck : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;
};

}  // namespace dw
