#include "game/upgrade/card_up_con.hpp"

namespace dw {

void CardUpCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
