#include "game/dialogue/scene_panel_con.hpp"

namespace dw {

void ScenePanelCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
