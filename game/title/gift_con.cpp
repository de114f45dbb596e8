#include "game/title/gift_con.hpp"

#include "game/screens/date_screen.hpp"

namespace dw {

GiftCon::GiftCon(DateScreen& screen) { (void)screen; }

void GiftCon::Register(Operations& operations) { (void)operations; }

}  // namespace dw
