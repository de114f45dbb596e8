#pragma once
// Sound that starts after the first frame: the window opens the mixer only once the title is on
// screen, and the screens, which keep the sound output they were built with, talk to this instead.
// Until the output is attached it remembers the track (effects are dropped); then it passes
// everything on.
#include <memory>
#include <string>

#include "engine/audio.hpp"

namespace dw {

class LateAudio : public AudioOut {
 public:
  // Plays the track asked for so far, then hands everything to `out`.
  void Attach(std::unique_ptr<AudioOut> out);
  bool Attached() const { return out_ != nullptr; }

  void StartTrack(const std::string& file, float volume) override;
  void StopTrack() override;
  void SetTrackVolume(float volume) override;
  void PlaySound(const std::string& file) override;

 private:
  SilentAudio early_;
  std::unique_ptr<AudioOut> out_;
};

}  // namespace dw
