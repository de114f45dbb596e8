#include "game/small_game/stop_game.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kStartBelow = 100;  // the bar starts somewhere in its lower half
constexpr int kWrapAt = 200;      // the bar's end: reaching it starts the bar over from 0
constexpr int kDoubleFrom = 160;  // the top fifth pays twice

}  // namespace

void StopGame::Bind(Screen& screen, Node& game, Operations& operations) {
  slide = &screen.Need(game, "Bar/Slide");
  needle = &screen.Need(game, "Bar/Slide/Needle");
  StopBtn = &screen.Need(game, "StopBtn");
  Prize = &screen.Need(game, "Prize");
  BindResult(screen, game, "StopGame");
  slide->minValue = 0;
  slide->maxValue = kWrapAt;
  screen.Expose("StopGame.slide", *slide);
  operations.Add("StopGame.StopNow", [this] { StopNow(); });
}

void StopGame::GameLoad(const std::string& Which, int How) {
  End();
  slide->value = static_cast<float>(Con.links.random.Range(0, kStartBelow));
  ShowNeedle();
  Begin(Which, How);
  StopBtn->interactable = true;
  Prize->text = "奖励[" + TarValue + "]" + std::to_string(Point) + "点，停在金色区域内翻倍";
  running_ = Con.links.clock.EachFrame([this](float) { Run(); });
}

void StopGame::Run() {
  // A panel closed from outside ends the game: nothing runs on unseen.
  if (!slide->Active()) return End();
  slide->value += 1;
  if (slide->value >= kWrapAt) slide->value = 0;
  ShowNeedle();
}

void StopGame::ShowNeedle() {
  needle->rect.x = (slide->value / kWrapAt - 0.5f) * slide->rect.w;
}

void StopGame::StopNow() {
  if (running_ == 0) return;  // already stopped: one game pays once
  End();
  const int m = static_cast<int>(slide->value) >= kDoubleFrom ? 2 : 1;
  Pay(m * Point);
}

void StopGame::End() {
  Con.links.clock.Cancel(running_);
  running_ = 0;
  StopBtn->interactable = false;
}

}  // namespace dw
