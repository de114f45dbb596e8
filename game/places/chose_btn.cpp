/*
 * A press looks up the place panel by climbing the tree, and a missing level leaves MapCon null.
 */
#include "game/places/chose_btn.hpp"

#include "game/places/map_con.hpp"
#include "game/run/control.hpp"

namespace dw {

ChoseBtn::ChoseBtn(Node& button, Control& con, dw::ChoseDate chose)
    : Con(con), ChoseDate(std::move(chose)), button_(button) {}

void ChoseBtn::Click() {
  Node* list = button_.Parent();
  Node* panel = list ? list->Parent() : nullptr;
  MapCon = panel ? panel->Get<dw::MapCon>() : nullptr;
  // Only hides the panel; its node and component stay in the tree.
  if (ChoseDate.isAutoOut && Con.Map) Con.Map->shown = false;
}

void ChoseBtn::CheckTrigger() {
  if (Node* chars = button_.Find("Chars"))
    for (const auto& child : chars->Children()) child->shown = false;
}

}  // namespace dw
