/*
 * Binds SDL_mixer's functions at run time and plays one looping track and overlapping effects
 * through them. The first MixerAudio loads the library through Mixer(), and later ones share its
 * function table. The constructor ends in one of three states: no library or audio subsystem (mix_
 * is null), no device (open_ is false), or ready. The playing methods test open_ first, and the
 * destructor undoes just what was reached.
 */
#include "app/sound/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/sound/loaded_library.hpp"

namespace dw {

// The SDL_mixer functions the game calls, found in the library once it is opened.
struct MixerLibrary {
  // decltype takes only the type from the header, so these entries need no linking against
  // SDL_mixer.
  decltype(&Mix_SetSoundFonts) SetSoundFonts;
  decltype(&Mix_Init) Init;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
};

namespace {

// Debian's General MIDI soundfonts, smallest first, for MIDI tracks of mods.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                       "/usr/share/sounds/sf3/MuseScore_General.sf3"};

// 0.5 becomes 64 of 128. The clamp also keeps out negative values, which Mix_VolumeMusic takes as
// a query and not a setting.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

std::optional<MixerLibrary> OpenMixer() {
  // FluidSynth loads a soundfont's samples with OpenMP, by default on a spinning thread per core:
  // a quarter of a second of processor time for each track, and no faster than one thread.
  SDL_setenv("OMP_NUM_THREADS", "1", 0);
  // Loaded after the variable is set, since an OpenMP runtime reads its environment as it starts.
  // The 0 above keeps a value the player has set.
  void* library = OpenLibrary("libSDL2_mixer-2.0.so.0");
  if (!library) return std::nullopt;
  MixerLibrary mix{};
  const bool found =
      FindFunction(library, "Mix_SetSoundFonts", mix.SetSoundFonts) && FindFunction(library, "Mix_Init", mix.Init) &&
      FindFunction(library, "Mix_Quit", mix.Quit) && FindFunction(library, "Mix_OpenAudio", mix.OpenAudio) &&
      FindFunction(library, "Mix_CloseAudio", mix.CloseAudio) && FindFunction(library, "Mix_LoadMUS", mix.LoadMUS) &&
      FindFunction(library, "Mix_FreeMusic", mix.FreeMusic) && FindFunction(library, "Mix_PlayMusic", mix.PlayMusic) &&
      FindFunction(library, "Mix_HaltMusic", mix.HaltMusic) && FindFunction(library, "Mix_VolumeMusic", mix.VolumeMusic) &&
      FindFunction(library, "Mix_LoadWAV", mix.LoadWAV) && FindFunction(library, "Mix_FreeChunk", mix.FreeChunk) &&
      FindFunction(library, "Mix_PlayChannel", mix.PlayChannel) && FindFunction(library, "Mix_HaltChannel", mix.HaltChannel);
  if (!found) return std::nullopt;  // an SDL_mixer too old for this game
  return mix;
}

const MixerLibrary* Mixer() {
  // A failure is kept too, so a missing library is not searched for again.
  static const std::optional<MixerLibrary> mixer = OpenMixer();
  return mixer ? &*mixer : nullptr;
}

}  // namespace

MixerAudio::MixerAudio(const DataFiles& files) : files_(files), mix_(Mixer()) {
  // Clearing mix_ on failure makes the destructor skip its SDL_QuitSubSystem, which must only
  // match a successful start.
  if (!mix_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    mix_ = nullptr;
    return;
  }
  std::error_code ec;
  for (const char* font : kSoundFonts) {
    // With an error code, a path that cannot be examined counts as absent and does not throw.
    if (std::filesystem::exists(font, ec)) {
      mix_->SetSoundFonts(font);
      break;
    }
  }
  mix_->Init(MIX_INIT_OGG | MIX_INIT_MID);
  open_ = mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

MixerAudio::~MixerAudio() {
  if (!mix_) return;
  if (open_) {
    mix_->HaltMusic();
    mix_->HaltChannel(-1);
  }
  // The track and the effects are freed before CloseAudio and Quit shut down what they were loaded
  // with.
  if (track_) mix_->FreeMusic(track_);
  for (auto& [file, sound] : sounds_)
    if (sound) mix_->FreeChunk(sound);
  if (open_) mix_->CloseAudio();
  mix_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::PathOf(const std::string& file) const {
  auto path = files_.Resolve("audio/" + file);  // refuses names that would leave the folder
  return path ? path->string() : std::string();
}

void MixerAudio::StartTrack(const std::string& file, float volume) {
  if (!open_) return;
  // Halts even when the same file is asked for, so that it starts again from the beginning.
  mix_->HaltMusic();
  if (file != trackFile_) {
    if (track_) mix_->FreeMusic(track_);
    const std::string path = PathOf(file);
    track_ = path.empty() ? nullptr : mix_->LoadMUS(path.c_str());
    // Recorded even when loading failed, so asking again for a bad file does not load it again.
    trackFile_ = file;
  }
  mix_->VolumeMusic(MixerVolume(volume));
  if (track_) mix_->PlayMusic(track_, -1);  // a missing or unreadable track is silence
}

void MixerAudio::StopTrack() {
  if (open_) mix_->HaltMusic();
}

void MixerAudio::SetTrackVolume(float volume) {
  if (open_) mix_->VolumeMusic(MixerVolume(volume));
}

float MixerAudio::MixerTrackVolume() const {
  return open_ ? static_cast<float>(mix_->VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

void MixerAudio::PlaySound(const std::string& file) {
  if (!open_) return;
  // The null entry goes in before loading, so a file that fails is tried once and then stays
  // silent.
  auto [it, added] = sounds_.try_emplace(file, nullptr);
  if (added) {
    const std::string path = PathOf(file);
    if (!path.empty()) it->second = mix_->LoadWAV(path.c_str());
  }
  // -1 takes a free channel, so effects can overlap; 0 means no repeats.
  if (it->second) mix_->PlayChannel(-1, it->second, 0);
}

}  // namespace dw
