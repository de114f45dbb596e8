#pragma once
// The mini-game panel: a six-character order picks the game ("停下" or "飞掠", two characters),
// the value it rewards (two characters) and, for the stop game, the amount (two digits).
#include <string>

#include "game/run/panel_con.hpp"
#include "game/small_game/point_game.hpp"
#include "game/small_game/stop_game.hpp"

namespace dw {

class SmallGameCon : public PanelCon {
 public:
  explicit SmallGameCon(Control& con) : PanelCon(con), stopGame(con), pointGame(con) {}
  // Finds both games under the panel "SmallGame" and registers "SmallGameCon.Close".
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Shows the panel with the game the order `Date` names, started afresh (a game still running ends
  // unpaid).
  void GameLoad(const std::string& Date);
  // Leaves the panel; a game still running ends unpaid.
  void Close();

  StopGame stopGame;
  PointGame pointGame;
  std::string which;  // the game
  std::string value;  // the value rewarded
  int how = 0;        // the amount

 private:
  Node* panel_ = nullptr;
  Node* stopPanel_ = nullptr;
  Node* pointPanel_ = nullptr;
  Node* unknown_ = nullptr;  // says the order names no game, with a way back
  Node* unknownText_ = nullptr;
};

}  // namespace dw
