#include "game/fight/card.hpp"

namespace dw {

void Card::DesChange() {}

}  // namespace dw
