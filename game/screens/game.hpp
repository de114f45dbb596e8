#pragma once
// The running game: the services and the one live screen. A switch asked for during a step is
// carried out when the step is over, so no screen is discarded while its own code runs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/screens/date_screen.hpp"
#include "game/screens/services.hpp"

namespace dw {

struct GameOptions {
  std::filesystem::path data;  // the shipped data folder
  std::filesystem::path mod;   // an overlay of it, or empty
  std::filesystem::path saves;
  std::uint64_t seed = 0;
  bool adverts = false;  // a rewarded-video provider exists (the simulated one)
};

class Game {
 public:
  explicit Game(const GameOptions& options);

  // Reads the content and the layouts and builds each screen once to check that every element its
  // controllers need is there. Problems read "FILE: PLACE: PROBLEM".
  bool Load(std::vector<std::string>& problems);

  // Builds the screen afresh, as a screen switch does, and runs its start logic; a switch that
  // logic asks for waits for Settle.
  void Open(ScreenId id);
  DateScreen* Current() { return screen_.get(); }
  // Discards the screen (before what it uses, such as the sound output, goes).
  void Close() { screen_.reset(); }

  // One frame of `seconds`, then any switch it asked for.
  void Frame(double seconds);
  // Carries out a switch asked for since the last step.
  void Settle();

  Services services;

 private:
  std::unique_ptr<DateScreen> Build(ScreenId id);
  std::unique_ptr<DateScreen> screen_;
  std::optional<ScreenId> pending_;
};

}  // namespace dw
