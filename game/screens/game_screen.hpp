#pragma once
// Screen 1: the run. For now a shell that reads both save files; the hubs, maps, dialogues and
// battles are built into it by their controllers.
#include "game/screens/date_screen.hpp"

namespace dw {

class GameScreen : public DateScreen {
 public:
  explicit GameScreen(Services& services);
  void Start() override;
  ScreenId Id() const override { return ScreenId::Game; }
};

}  // namespace dw
