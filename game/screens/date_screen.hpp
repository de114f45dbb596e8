#pragma once
// A screen with the object "Date": the registry and the persistence controller, with the panels
// every screen shares (the reward confirmation, the advert being played and the notice).
#include <memory>
#include <string>

#include "engine/advert.hpp"
#include "engine/screen.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/run/reward_true.hpp"
#include "game/screens/services.hpp"
#include "game/state/save_and_load.hpp"

namespace dw {

class DateScreen : public Screen {
 public:
  DateScreen(Services& services, ScreenId id);

  // The screen's own start logic, run once after it is built.
  virtual void Start() = 0;
  virtual ScreenId Id() const = 0;

  // Shows a message the player must read (and repeats it on standard error).
  void Notify(const std::string& message);

  Services& services;
  Node& Canvas;
  AllRes Res;
  AdvertService Advert;
  RewardTrue Reward;
  SaveAndLoad Persist;
  AudioCon Music;

 private:
  void RegisterShared();
  void ShowNotice();  // the notice still to be read, if any
  Node& notice_;
  Node& noticeText_;
  Node& advertPanel_;
};

}  // namespace dw
