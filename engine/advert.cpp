/*
 * Runs one video request at a time: Play stores its callbacks, and Confirm or Decline ends
 * playback, then calls the matching one if set.
 */
#include "engine/advert.hpp"
#include <utility>

namespace dw {

void AdvertService::Play(std::function<void()> onReward, std::function<void()> onDecline) {
  onReward_ = std::move(onReward);
  onDecline_ = std::move(onDecline);
  SetPlaying(true);
}

bool AdvertService::Confirm() {
  if (!playing_) return false;
  // Taken out before the call, so a reward that calls Play again keeps the new callbacks.
  auto reward = std::exchange(onReward_, {});
  onDecline_ = {};
  SetPlaying(false);
  if (reward) reward();
  return true;
}

bool AdvertService::Decline() {
  if (!playing_) return false;
  onReward_ = {};
  auto declined = std::exchange(onDecline_, {});
  SetPlaying(false);
  if (declined) declined();
  return true;
}

void AdvertService::SetPlaying(bool playing) {
  playing_ = playing;
  if (onPlayingChanged) onPlayingChanged(playing);
}

}  // namespace dw
