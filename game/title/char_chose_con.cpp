#include "game/title/char_chose_con.hpp"

#include "game/screens/date_screen.hpp"

namespace dw {

CharChoseCon::CharChoseCon(DateScreen& screen) { (void)screen; }

void CharChoseCon::Register(Operations& operations) { (void)operations; }

}  // namespace dw
