#include "game/fight/fight_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"

namespace dw {

void FightCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "FightPanel");
  for (size_t slot = 0; slot < Enemys.size(); ++slot)
    Enemys[slot] = &screen.Need(*Panel, "Enemys/Enemy" + std::to_string(slot));
  operations.Add("FightCon.Victory", [this] { Victory(); });
  operations.Add("FightCon.Lose", [this] { Lose(); });
}

}  // namespace dw
