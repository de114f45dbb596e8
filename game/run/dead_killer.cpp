#include "game/run/dead_killer.hpp"

#include "engine/node.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"

namespace dw {

namespace {
constexpr const char* kKiller = "End/Killer";
}  // namespace

void BindKiller(Screen& screen, Node& deadPanel) {
  Node& killer = screen.Need(deadPanel, kKiller);
  screen.Need(killer, "Name");
  screen.Need(killer, "Pic");
}

void ShowKiller(Node& deadPanel, const AllRes& res, const std::string& killer) {
  Node* plate = deadPanel.FindPath(kKiller);
  if (!plate) return;  // the layout problem is reported at bind
  Node* name = plate->Find("Name");
  Node* pic = plate->Find("Pic");
  if (name) name->text = killer.empty() ? "倒在了梦里" : "倒在了「" + killer + "」面前";
  if (!pic) return;
  const XEnemyDate* enemy = killer.empty() ? nullptr : res.FindEnemy(killer);
  pic->shown = enemy != nullptr;
  if (!enemy) return;
  pic->pictureList = "EnemyPics";
  // A picture without a file of its own is painted by the window from its name.
  const std::string found = res.EnemyPics.Find(enemy->Pic);
  pic->picture = found.empty() ? enemy->Pic : found;
}

}  // namespace dw
