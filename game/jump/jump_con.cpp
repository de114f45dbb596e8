#include "game/jump/jump_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"

namespace dw {

void JumpCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, "JumpPanel");
  name_ = &screen.Need(*panel_, "Title/Text");
  file_ = &screen.Need(*panel_, "File/Text");
  operations.Add("JumpCon.Leave", [this] { panel_->shown = false; });
}

void JumpCon::LoadJump(const std::string& name) {
  name_->text = name;
  file_->text.clear();
  for (const JumpConDate& board : Con.links.res.SaveDate.MyJumpDate)
    if (board.Name == name) file_->text = board.File;
  panel_->shown = true;
}

}  // namespace dw
