/*
 * Looks up the panel's parts once, at construction, and keeps plain pointers to the nodes.
 */
#include "game/places/map_con.hpp"

namespace dw {

MapCon::MapCon(Node& panel)
    : BackPic(panel.FindDeep("BackPic")),
      BackDes(panel.FindDeep("BackDes")),
      PlaceName(panel.FindDeep("PlaceName")),
      Exit(panel.FindDeep("Exit")),
      Choses(panel.FindDeep("Choses")) {}

}  // namespace dw
