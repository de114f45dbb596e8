#pragma once
// One choice button of a dialogue: the commands of the choice, carried out in order when taken.
#include <cstddef>
#include <string>

#include "engine/node.hpp"

namespace dw {

class Control;
struct XDiaDate;

class DiaBtn : public Component {
 public:
  explicit DiaBtn(Control& con) : Con(con) {}

  // Makes choice `index` of `dialogue` the button `button`: the button owns its DiaBtn, shows the
  // caption in its first child and takes the choice when clicked.
  static void Attach(Node& button, Control& con, const XDiaDate& dialogue, size_t index);

  // Closes the dialogue, then opens the next one, applies the value command, adds the story flag,
  // starts the battle, enters the map and shows the after-text, each when the choice has it.
  void Chose() const;

  std::string ChoseName;
  std::string LastJump;    // a dialogue to open
  std::string Value;       // a value command
  std::string AddThing;    // a story flag
  std::string EnterFight;  // three enemy names joined by "/"
  std::string JumpScence;  // carried from the dialogue; nothing acts on it yet
  std::string JumpSeek;    // a tower map to enter
  std::string DiaBack;     // an after-text; "1" or "" for none
  Control& Con;
};

}  // namespace dw
