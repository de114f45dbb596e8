#include "game/tower/tower_con.hpp"

namespace dw {

void TowerCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
