#include "game/run/control.hpp"

#include "game/audio/audio_con.hpp"
#include "game/state/save_and_load.hpp"
#include "engine/data_dir.hpp"
#include "game/screens/services.hpp"

namespace dw {

void Control::Start() {
  if (links.services.saves.Exists(kRunFile)) links.persist.Load();
  links.persist.LoadGlobal();
  links.music.PlayBgm("Tow");
}

}  // namespace dw
