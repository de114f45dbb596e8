#include "game/codex/char_date_check.hpp"

namespace dw {

void CharDateCheck::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
