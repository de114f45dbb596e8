#include "game/dialogue/dark_text.hpp"

namespace dw {

void DarkText::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
