/*
 * Holds at most one pending pair of callbacks while a video plays; ending it runs one of them at
 * most and drops the other.
 */
#include "engine/advert.hpp"
#include <algorithm>
#include <iterator>
#include <utility>

namespace dw {

void AdvertService::Play(std::function<void()> onReward, std::function<void()> onDecline) {
  if (!provider_) {
    if (onDecline) onDecline();
    return;
  }
  // A replaced request's callbacks are dropped without running, and the listener hears true again.
  onReward_ = std::move(onReward);
  onDecline_ = std::move(onDecline);
  SetPlaying(true);
}

bool AdvertService::Confirm() {
  if (!playing_) return false;
  // Taken out and the state cleared before the call, so a reward that itself calls Play keeps its
  // new video and callbacks.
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

bool IsAdvertOffer(std::string_view controlName) {
  // The reward's and the relic offer's re-draw, the settlements' doubling, the character's and the
  // modes' unlock.
  static constexpr std::string_view kOffers[] = {"ADWatch", "ADDouble", "UnlockAD", "ADUnlock"};
  return std::find(std::begin(kOffers), std::end(kOffers), controlName) != std::end(kOffers);
}

}  // namespace dw
