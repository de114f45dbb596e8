#include "game/fight/fight_con.hpp"

#include "engine/node.hpp"

namespace dw {

void FightCon::FightLoad(const std::string& EnemyLeft, const std::string& Boss, const std::string& EnemyRight) {
  const std::array<const std::string*, 3> names = {&EnemyLeft, &Boss, &EnemyRight};
  for (size_t slot = 0; slot < Enemy.size(); ++slot) {
    Enemy[slot] = XEnemyDate{};
    if (*names[slot] != "1") Enemy[slot].Name = *names[slot];
    Node& figure = *Enemys[slot];
    figure.shown = !Enemy[slot].Name.empty();
    if (Node* name = figure.Find("Name")) name->text = Enemy[slot].Name;
  }
  if (Boss != "1") BossName = Boss;
  canUseCard = true;
  Panel->shown = true;
}

void FightCon::ValueEqu() {}
void FightCon::Fresh() {}
void FightCon::CharFresh() {}
void FightCon::ShowRelic() {}

}  // namespace dw
