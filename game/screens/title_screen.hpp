#pragma once
// Screen 0: the title animation, the continue control, the question before a new run replaces the
// one on file, the character selection, the preparation screen with gifts, start values and props,
// the mode menu and the corridor.
#include "game/screens/date_screen.hpp"
#include "game/screens/settings.hpp"
#include "game/title/big_anim_con.hpp"
#include "game/title/char_chose_con.hpp"
#include "game/title/corridor_con.hpp"
#include "game/title/dream_entry.hpp"
#include "game/title/gift_con.hpp"
#include "game/title/mode_locks.hpp"
#include "game/title/new_run_con.hpp"

namespace dw {

class TitleScreen : public DateScreen {
 public:
  explicit TitleScreen(Services& services);
  void Start() override;
  ScreenId Id() const override { return ScreenId::Title; }

  BigAnimCon BigAnim;
  Settings Setting;
  dw::CharChoseCon CharChoseCon;
  dw::GiftCon GiftCon;
  dw::CorridorCon CorridorCon;
  dw::NewRunCon NewRunCon;
  dw::ModeLocks ModeLocks;
  dw::DreamEntry DreamEntry;
};

}  // namespace dw
