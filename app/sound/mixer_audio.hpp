#pragma once
// Sound through SDL_mixer: MIDI tracks through its FluidSynth backend with a General MIDI
// soundfont, effects as WAV chunks. Without an audio device, or without a file, it stays silent.
#include <map>
#include <string>

#include "engine/audio.hpp"
#include "engine/data_files.hpp"

struct _Mix_Music;
struct Mix_Chunk;

namespace dw {

class MixerAudio : public AudioOut {
 public:
  explicit MixerAudio(const DataFiles& files);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void StartTrack(const std::string& file, float volume) override;
  void StopTrack() override;
  void SetTrackVolume(float volume) override;
  void PlaySound(const std::string& file) override;

  bool Open() const { return open_; }
  // The mixer's own music volume, 0 to 1 (what the player hears).
  float MixerTrackVolume() const;

 private:
  std::string PathOf(const std::string& file) const;
  const DataFiles& files_;
  bool open_ = false;
  std::map<std::string, _Mix_Music*> tracks_;
  std::map<std::string, Mix_Chunk*> sounds_;
};

}  // namespace dw
