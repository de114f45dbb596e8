#pragma once
// Sound through SDL_mixer: tracks streamed from Ogg Vorbis (or MIDI a mod ships, through its
// FluidSynth backend with a General MIDI soundfont), effects as WAV chunks. SDL_mixer is opened when the first MixerAudio is made, not at
// the game's start (app/sound/loaded_library.hpp). Without SDL_mixer, an audio device or a file, it
// stays silent.
#include <map>
#include <string>

#include "engine/audio.hpp"
#include "engine/data_files.hpp"

struct _Mix_Music;
struct Mix_Chunk;

namespace dw {

struct MixerLibrary;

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
  const MixerLibrary* mix_;  // nullptr without SDL_mixer
  bool open_ = false;
  // Only the track asked for last is kept: a MIDI track carries a synthesiser with the whole
  // soundfont (about 9 MB), so keeping every track heard could grow with each one.
  std::string trackFile_;
  _Mix_Music* track_ = nullptr;  // nullptr when it is missing or unreadable
  std::map<std::string, Mix_Chunk*> sounds_;
};

}  // namespace dw
