#include "game/small_game/small_game_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"

namespace dw {

void SmallGameCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, "SmallGame");
  title_ = &screen.Need(*panel_, "Title/Text");
  operations.Add("SmallGameCon.Close", [this] { panel_->shown = false; });
}

void SmallGameCon::GameLoad(const std::string& Date) {
  title_->text = Date;
  panel_->shown = true;
}

}  // namespace dw
