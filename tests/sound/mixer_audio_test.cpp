#include "app/sound/mixer_audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "game/audio/audio_con.hpp"

namespace dw {
namespace {

// The settings' volume steps reach what the player hears: the mixer's own music volume.
TEST(MixerAudioTest, VolumeStepsChangeTheMixersMusicVolume) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  DataFiles files(DREAMWARD_DATA_DIR);
  MixerAudio mixer(files);
  ASSERT_TRUE(mixer.Open());
  AudioDate content;
  content.Bgms = {"map.ogg", "dialogue.ogg", "battle.ogg", "hub.ogg"};
  content.BgmVolume = {0.6f, 0.6f, 0.6f, 0.6f};
  content.Audios = {"../content/cards.json", "effect_card.wav"};  // the first must never be opened
  std::vector<float> volumes;
  Random random(1);
  AudioCon music(content, volumes, mixer, random);
  Node display("BGMText");
  music.BGMText = &display;

  music.PlayBgm("House");
  EXPECT_NEAR(mixer.MixerTrackVolume(), 0.6f, 0.01f);
  music.BGMCon(1);
  EXPECT_NEAR(mixer.MixerTrackVolume(), 0.8f, 0.01f);
  EXPECT_EQ(display.text, "4");
  for (int i = 0; i < 6; ++i) music.BGMCon(-1);
  EXPECT_EQ(mixer.MixerTrackVolume(), 0.0f);
  EXPECT_EQ(display.text, "0");
  music.FightBGMCon(1);  // battle music is not playing: what is heard stays
  EXPECT_EQ(mixer.MixerTrackVolume(), 0.0f);
  music.Play(0);
  music.Play(1);
}

}  // namespace
}  // namespace dw
