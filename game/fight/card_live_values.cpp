#include "game/fight/card.hpp"

namespace dw {

void Card::DateFresh() {}

}  // namespace dw
