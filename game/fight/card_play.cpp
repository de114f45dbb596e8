#include "game/fight/card.hpp"

namespace dw {

void Card::Effect() {}
void Card::CardDrop() {}

}  // namespace dw
