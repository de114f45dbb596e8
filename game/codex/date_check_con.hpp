#pragma once
// A read-only browser of the run, the deck browser: each chosen character's deck.
#include "game/run/panel_con.hpp"

namespace dw {

class DateCheckCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;
};

}  // namespace dw
