#pragma once
// Where sound goes: the window plays it through the mixer, headless runs keep what would play so
// tests and the driver can read it. One background track plays at a time, looping.
#include <string>
#include <vector>

namespace dw {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Starts `file` (a path under data/audio/) looping at `volume` (0 to 1), replacing any track.
  virtual void StartTrack(const std::string& file, float volume) = 0;
  virtual void StopTrack() = 0;
  // The playing track's volume.
  virtual void SetTrackVolume(float volume) = 0;
  virtual void PlaySound(const std::string& file) = 0;
};

// Plays nothing and remembers everything.
class SilentAudio : public AudioOut {
 public:
  void StartTrack(const std::string& file, float volume) override {
    track = file;
    trackVolume = volume;
  }
  void StopTrack() override { track.clear(); }
  void SetTrackVolume(float volume) override { trackVolume = volume; }
  void PlaySound(const std::string& file) override { sounds.push_back(file); }

  std::string track;  // "" when none plays
  float trackVolume = 0;
  std::vector<std::string> sounds;
};

}  // namespace dw
