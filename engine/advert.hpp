#pragma once
// The rewarded-video service, simulated locally: a request starts a "video" that the player (or
// the driver's `ad` command) either watches to the end, which confirms the reward, or closes.
// Without a provider (a desktop game has none) no video ever plays.
#include <functional>
#include <string_view>

namespace dw {

class AdvertService {
 public:
  explicit AdvertService(bool provider = true) : provider_(provider) {}
  bool HasProvider() const { return provider_; }
  // Starts a video; `onReward` runs only if it is confirmed, `onDecline` only if it is closed.
  // A request while one plays replaces it. Without a provider the request is declined at once.
  void Play(std::function<void()> onReward, std::function<void()> onDecline = {});
  bool Playing() const { return playing_; }
  // Both return false when no video is playing.
  bool Confirm();
  bool Decline();
  // Told when a video starts (true) or ends (false), so the screen can show it.
  std::function<void(bool)> onPlayingChanged;

 private:
  void SetPlaying(bool playing);
  bool provider_;
  bool playing_ = false;
  std::function<void()> onReward_, onDecline_;
};

// The names of the controls that offer a rewarded video, wherever they sit in a screen's layout.
bool IsAdvertOffer(std::string_view controlName);

}  // namespace dw
