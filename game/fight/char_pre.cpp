#include "game/fight/char_pre.hpp"

#include "game/fight/fight_con.hpp"

namespace dw {

CharPre::CharPre(Node& figure, FightCon& con)
    : Con(con), Blood(figure.Find("Blood")), Arm(figure.Find("Arm")), Name(figure.Find("Name")), Act(figure.Find("Act")),
      figure_(figure) {
  figure.onPress = [this] { Press(); };
  figure.onRelease = [this] { Release(); };
}

void CharPre::Press() { Con.CharCheck(figure_); }

void CharPre::Release() {
  if (Con.CharDes) Con.CharDes->shown = false;
}

}  // namespace dw
