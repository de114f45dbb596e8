#include "app/sound/late_audio.hpp"

#include <gtest/gtest.h>

namespace dw {
namespace {

// What the screens ask for before the mixer is there reaches it once it is attached: the latest
// track at its latest volume, nothing of a track stopped meanwhile; effects of that time are dropped.
TEST(LateAudioTest, TheMixerAttachedLatePlaysWhatWasAskedForMeanwhile) {
  struct Case {
    const char* name;
    void (*before)(AudioOut&);
    std::string track;
    float volume;
  };
  const Case cases[] = {
      {"nothing asked", [](AudioOut&) {}, "", 0},
      {"a track, its volume changed", [](AudioOut& a) { a.StartTrack("map.ogg", 0.6f); a.SetTrackVolume(0.3f); }, "map.ogg", 0.3f},
      {"the last of two tracks", [](AudioOut& a) { a.StartTrack("map.ogg", 0.6f); a.StartTrack("battle.ogg", 0.8f); }, "battle.ogg", 0.8f},
      {"a stopped track", [](AudioOut& a) { a.StartTrack("map.ogg", 0.6f); a.StopTrack(); }, "", 0},
  };
  for (const Case& c : cases) {
    LateAudio late;
    c.before(late);
    late.PlaySound("effect_card.wav");
    auto mixer = std::make_unique<SilentAudio>();
    SilentAudio& heard = *mixer;
    late.Attach(std::move(mixer));
    EXPECT_EQ(heard.track, c.track) << c.name;
    if (!c.track.empty()) {
      EXPECT_FLOAT_EQ(heard.trackVolume, c.volume) << c.name;
    }
    EXPECT_TRUE(heard.sounds.empty()) << c.name;
  }
}

TEST(LateAudioTest, OnceAttachedEverythingGoesToTheMixer) {
  LateAudio late;
  auto mixer = std::make_unique<SilentAudio>();
  SilentAudio& heard = *mixer;
  late.Attach(std::move(mixer));
  late.StartTrack("hub.ogg", 0.5f);
  late.SetTrackVolume(0.2f);
  late.PlaySound("effect_card.wav");
  EXPECT_EQ(heard.track, "hub.ogg");
  EXPECT_FLOAT_EQ(heard.trackVolume, 0.2f);
  EXPECT_EQ(heard.sounds, std::vector<std::string>{"effect_card.wav"});
  late.StopTrack();
  EXPECT_EQ(heard.track, "");
}

}  // namespace
}  // namespace dw
