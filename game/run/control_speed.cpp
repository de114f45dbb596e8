// The game speed of the battles and the dice boards. A control on either panel steps it; it runs
// while the battle or the board is the panel on top, so a dialogue, a reward, a menu or the map over
// them runs at normal speed, as does everything once they are left. The panels are shown and hidden
// by whatever opens them (a victory's reward, a board's leave, a reloaded screen, ...): the watch
// notices it at the next frame.
#include <algorithm>
#include <array>
#include <string>

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"

namespace dw {

namespace {

constexpr std::array<int, 3> kSpeedSteps = {1, 2, 3};
constexpr std::array<const char*, 2> kSpeedPanels = {"FightPanel", "JumpPanel"};
constexpr const char* kSpeedText = "Speed/Text";  // each panel's speed control, with its text

}  // namespace

void Control::BindSpeed(Node& canvas, Operations& operations) {
  for (const char* name : kSpeedPanels) {
    Node& panel = links.screen.Need(canvas, name);
    SpeedPanels.push_back(&panel);
    SpeedTexts.push_back(&links.screen.Need(panel, kSpeedText));
  }
  AddOperations(operations, {{"GameSpeed", &Control::GameSpeed}});
  ShowSpeed();
  links.clock.EachFrame([this, &canvas](float) {
    const bool inPlay = SpeedPanelOnTop(canvas);
    if (inPlay == SpeedInPlay) return;
    SpeedInPlay = inPlay;
    if (inPlay) links.clock.timeScale = static_cast<float>(links.services.settings.values.GameSpeed);
    else TimePass();
  });
}

void Control::GameSpeed() {
  int& speed = links.services.settings.values.GameSpeed;
  const auto now = std::find(kSpeedSteps.begin(), kSpeedSteps.end(), speed);
  speed = now == kSpeedSteps.end() || now + 1 == kSpeedSteps.end() ? kSpeedSteps.front() : *(now + 1);
  ShowSpeed();
  links.services.settings.Changed();
  if (SpeedInPlay) links.clock.timeScale = static_cast<float>(speed);
}

// The topmost panel on show decides; notices that are seen only while they play do not cover.
bool Control::SpeedPanelOnTop(const Node& canvas) const {
  const auto& panels = canvas.Children();
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
    if (!(*panel)->shown || (*panel)->hiddenAtRest) continue;
    return std::find(SpeedPanels.begin(), SpeedPanels.end(), panel->get()) != SpeedPanels.end();
  }
  return false;
}

void Control::ShowSpeed() {
  for (Node* text : SpeedTexts) text->text = "速度 ×" + std::to_string(links.services.settings.values.GameSpeed);
}

}  // namespace dw
