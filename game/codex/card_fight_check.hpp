#pragma once
// A read-only browser of the run, the battle's pile browser: both characters' draw or discard piles.
#include "game/run/panel_con.hpp"

namespace dw {

class CardFightCheck : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;
};

}  // namespace dw
