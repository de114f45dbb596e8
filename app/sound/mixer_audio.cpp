#include "app/sound/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace dw {

namespace {

// Debian's General MIDI soundfonts, smallest first.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                       "/usr/share/sounds/sf3/MuseScore_General.sf3"};

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio(const DataFiles& files) : files_(files) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  std::error_code ec;
  for (const char* font : kSoundFonts) {
    if (std::filesystem::exists(font, ec)) {
      Mix_SetSoundFonts(font);
      break;
    }
  }
  Mix_Init(MIX_INIT_MID);
  open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

MixerAudio::~MixerAudio() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (auto& [file, track] : tracks_)
    if (track) Mix_FreeMusic(track);
  for (auto& [file, sound] : sounds_)
    if (sound) Mix_FreeChunk(sound);
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::PathOf(const std::string& file) const {
  auto path = files_.Resolve("audio/" + file);  // refuses names that would leave the folder
  return path ? path->string() : std::string();
}

void MixerAudio::StartTrack(const std::string& file, float volume) {
  if (!open_) return;
  auto [it, added] = tracks_.try_emplace(file, nullptr);
  if (added) {
    const std::string path = PathOf(file);
    if (!path.empty()) it->second = Mix_LoadMUS(path.c_str());
  }
  Mix_HaltMusic();
  Mix_VolumeMusic(MixerVolume(volume));
  if (it->second) Mix_PlayMusic(it->second, -1);  // a missing or unreadable track is silence
}

void MixerAudio::StopTrack() {
  if (open_) Mix_HaltMusic();
}

void MixerAudio::SetTrackVolume(float volume) {
  if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

float MixerAudio::MixerTrackVolume() const {
  return open_ ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

void MixerAudio::PlaySound(const std::string& file) {
  if (!open_) return;
  auto [it, added] = sounds_.try_emplace(file, nullptr);
  if (added) {
    const std::string path = PathOf(file);
    if (!path.empty()) it->second = Mix_LoadWAV(path.c_str());
  }
  if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

}  // namespace dw
