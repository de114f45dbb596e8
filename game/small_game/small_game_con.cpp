/*
 * Reads a mini-game order, shows the matching panel and starts its game. Loading and closing both
 * end the two games first, so at most one is left running.
 */
#include "game/small_game/small_game_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"

namespace dw {

void SmallGameCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, "SmallGame");
  stopPanel_ = &screen.Need(*panel_, "Stop");
  pointPanel_ = &screen.Need(*panel_, "Point");
  unknown_ = &screen.Need(*panel_, "Unknown");
  unknownText_ = &screen.Need(*unknown_, "Box/Text");
  stopGame.Bind(screen, *stopPanel_, operations);
  pointGame.Bind(screen, *pointPanel_, operations);
  operations.Add("SmallGameCon.Close", [this] { Close(); });
}

void SmallGameCon::GameLoad(const std::string& Date) {
  // Positions count characters, not bytes: "停下力量05" splits into "停下", "力量" and 5.
  which = utf8::Sub(Date, 0, 2);
  value = utf8::Sub(Date, 2, 2);
  how = utf8::LeadingInt(utf8::Sub(Date, 4, 2));  // a malformed amount reads as 0
  stopGame.End();
  pointGame.End();
  // Hides whatever the last order showed, the unknown-game notice included, so one child is
  // visible afterwards.
  for (const auto& child : panel_->Children()) child->shown = false;
  panel_->shown = true;
  if (which == "停下") {
    stopPanel_->shown = true;
    stopGame.GameLoad(value, how);
  } else if (which == "飞掠") {
    pointPanel_->shown = true;
    pointGame.GameLoad(value, how);
  } else {
    unknown_->shown = true;
    unknownText_->text = "没有名为“" + which + "”的小游戏。";
  }
}

void SmallGameCon::Close() {
  stopGame.End();
  pointGame.End();
  panel_->shown = false;
}

}  // namespace dw
