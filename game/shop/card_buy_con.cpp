#include "game/shop/card_buy_con.hpp"

namespace dw {

void CardBuyCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
