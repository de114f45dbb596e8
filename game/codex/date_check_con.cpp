#include "game/codex/date_check_con.hpp"

namespace dw {

void DateCheckCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
