#include "game/run/control.hpp"

#include "engine/screen.hpp"

namespace dw {

void Control::BindHub(Node& canvas, Operations&) {
  ValueTipAnim = &links.screen.Need(canvas, "ValueTip");
  links.screen.Need(*ValueTipAnim, "Text");
  links.screen.Expose("Control.ValueTipAnim", *ValueTipAnim);
}

}  // namespace dw
