#pragma once
// The game screen resting in the training hub (all values 0, life 100), with the mini-game panel
// reached as a hub button does it: "Control.GameLoad ORDER".
#include <string>

#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "game/small_game/small_game_con.hpp"
#include "game/small_game/trigger_area.hpp"
#include "game/state/save_and_load.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {

class SmallGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    GlobalDate global;
    global.isPlayWhat = "训练";
    WriteSave(kGlobalFile, global);
    OpenGame();
  }

  PlayerDate& Player() { return Screen().Res.SaveDate.playerDate; }
  Random& Rng() { return game_.services.random; }
  SmallGameCon& Games() { return Screen().SmallGameCon; }
  StopGame& Stop() { return Games().stopGame; }
  PointGame& Fly() { return Games().pointGame; }
  void Load(const std::string& order) {
    Call("Control.GameLoad " + order);
    loadedAt_ = Con().links.clock.Now();
  }

  static constexpr double kFrame = 1.0 / 60;
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame(kFrame);
  }
  // Frames until `seconds` have passed since the last Load.
  void RunTo(double seconds) {
    while (Con().links.clock.Now() - loadedAt_ < seconds - 1e-9) Frame(kFrame);
  }

  Node& Stars() { return At("@PointGame.Stars"); }
  bool InCheckZone(const Node& star) { return Overlaps(Placed(*Fly().Coll.zone), Placed(star)); }
  // Frames until the first star in flight stands over the check zone; false if none gets there.
  bool FirstStarInCheckZone() {
    for (int i = 0; i < 600; ++i) {
      if (Stars().ChildCount() > 0 && InCheckZone(*Stars().Child(0))) return true;
      Frame(kFrame);
    }
    return false;
  }

 private:
  double loadedAt_ = 0;
};

}  // namespace dw::testing_support
