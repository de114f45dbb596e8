#pragma once
// Background music by situation and by dialogue, numbered sound effects, voice clips, and the two
// volume steps with their displays. Volumes last across screens; the window keeps them between launches.
#include <functional>
#include <string>
#include <vector>

#include "game/audio/audio_date.hpp"

namespace dw {

class AudioOut;
class Node;
class Operations;
class Random;

inline constexpr int kBgmCount = 8;

class AudioCon {
 public:
  // `volumes` are the session's track volumes (filled from the content's starting volumes when they
  // are not one per track); `stepped` is told when the player steps them.
  AudioCon(const AudioDate& content, std::vector<float>& volumes, AudioOut& out, Random& random,
           std::function<void()> stepped = {});

  std::vector<Node*> OtherMain;  // main panels that keep the map music from starting while shown
  Node* BGMText = nullptr;
  Node* FightBgmText = nullptr;

  // "Dia" with the dialogue's name, "Fight" with "Boss" or "", "House", "Tow".
  void PlayBgm(const std::string& Which, const std::string& Name = "");
  void BgmStop();
  void Play(int Which);
  void RandHuman();
  void BGMCon(int How);
  void FightBGMCon(int How);
  // The playing track, or -1.
  int Playing() const { return playing_; }
  float Volume(int track) const { return volumes_[static_cast<size_t>(track)]; }

  // Shows both volumes in their displays.
  void FreshVolumeTexts();
  // "AudioCon.PlayBgm WHICH [NAME]", "AudioCon.Play N", "AudioCon.RandHuman", "AudioCon.BGMCon HOW", ...
  void Register(Operations& operations);

  // The starting volumes for a session, one per track (0.6 where the content gives none).
  static std::vector<float> StartVolumes(const AudioDate& content);

 private:
  void Start(int track);
  void Step(const std::vector<int>& tracks, int How, Node* display);

  const AudioDate& content_;
  std::vector<float>& volumes_;
  AudioOut& out_;
  Random& random_;
  std::function<void()> stepped_;
  int playing_ = -1;
};

}  // namespace dw
