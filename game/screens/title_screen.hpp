#pragma once
// Screen 0: the title animation, the continue control and the mode menu (later also the
// preparation screen, the character selection and the corridor).
#include "game/screens/date_screen.hpp"
#include "game/screens/settings.hpp"
#include "game/title/big_anim_con.hpp"

namespace dw {

class TitleScreen : public DateScreen {
 public:
  explicit TitleScreen(Services& services);
  void Start() override;
  ScreenId Id() const override { return ScreenId::Title; }

  BigAnimCon BigAnim;
  Settings Setting;
};

}  // namespace dw
