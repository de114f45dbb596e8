#include "engine/advert.hpp"
#include <utility>

namespace dw {

void AdvertService::Play(std::function<void()> onReward) {
  onReward_ = std::move(onReward);
  SetPlaying(true);
}

bool AdvertService::Confirm() {
  if (!playing_) return false;
  auto reward = std::exchange(onReward_, {});
  SetPlaying(false);
  if (reward) reward();
  return true;
}

bool AdvertService::Decline() {
  if (!playing_) return false;
  onReward_ = {};
  SetPlaying(false);
  return true;
}

void AdvertService::SetPlaying(bool playing) {
  playing_ = playing;
  if (onPlayingChanged) onPlayingChanged(playing);
}

}  // namespace dw
