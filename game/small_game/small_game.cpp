/*
 * Holds the start and the payout that the mini-games share. Begin sets the value at stake and
 * hides the result panel; Pay sends the gain to the matching Control command and shows the panel
 * again. Pays and Pay read the same table, so a value added there is both announced and paid.
 * BindResult must run before either Begin or Pay, which use its nodes unchecked.
 */
#include "game/small_game/small_game.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/node.hpp"
#include "engine/screen.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

// Each rewarded value and its command (the life change has no cap).
constexpr std::array<std::pair<std::string_view, void (Control::*)(int)>, 4> kRewardCommands = {{
    {"力量", &Control::StrUp},
    {"敏捷", &Control::AgiUp},
    {"智力", &Control::IntUp},
    {"生命", &Control::BloodCon},
}};

}  // namespace

void SmallGame::BindResult(Screen& screen, Node& game, const std::string& name) {
  Reward = &screen.Need(game, "Reward");
  MuchGet = &screen.Need(game, "Reward/Box/MuchGet");
  screen.Expose(name + ".Reward", *Reward);
  screen.Expose(name + ".MuchGet", *MuchGet);
}

void SmallGame::Begin(const std::string& Which, int point) {
  TarValue = Which;
  Point = point;
  Reward->shown = false;
}

bool SmallGame::Pays() const {
  return std::any_of(kRewardCommands.begin(), kRewardCommands.end(), [this](const auto& reward) { return reward.first == TarValue; });
}

void SmallGame::Pay(int gain) {
  for (auto [value, command] : kRewardCommands) {
    // The table's values are distinct, so at most one command runs.
    if (value != TarValue) continue;
    (Con.*command)(gain);
    MuchGet->text = "你获得了[" + TarValue + "]" + std::to_string(gain) + "点的奖励";
  }
  Reward->shown = true;
}

}  // namespace dw
