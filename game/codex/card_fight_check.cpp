#include "game/codex/card_fight_check.hpp"

namespace dw {

void CardFightCheck::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
