#include "game/title/corridor_con.hpp"

#include "game/screens/date_screen.hpp"

namespace dw {

CorridorCon::CorridorCon(DateScreen& screen) { (void)screen; }

void CorridorCon::Register(Operations& operations) { (void)operations; }

}  // namespace dw
