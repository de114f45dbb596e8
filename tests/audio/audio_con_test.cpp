/*
 * Drives the audio controller against a silent output that records the track, its volume and the
 * sounds played, so nothing is heard. The fixture supplies numbered tracks and two text nodes, and
 * the tests read the outcome from these and from the controller. The volumes live in a vector
 * outside the controller, which lets one test hand them on to a second controller.
 */
#include "game/audio/audio_con.hpp"

#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"

namespace dw {
namespace {

// The track names carry their index, so a test can tell from the output which one plays. Tracks 2
// and 4 start at 0.4 and the others at 0.6, which shows whose volume was used.
AudioDate Sounds() {
  AudioDate content;
  for (int i = 0; i < kBgmCount; ++i) content.Bgms.push_back("track" + std::to_string(i) + ".mid");
  content.BgmVolume = {0.6f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.6f, 0.6f};
  content.Audios = {"play.wav", "armour.wav", "death.wav", "shop.wav"};
  content.Human = {"voice0.wav", "voice1.wav"};
  return content;
}

class AudioConTest : public ::testing::Test {
 protected:
  // The nodes are declared after the controller, but the constructor body runs once all members
  // exist, so their addresses can be handed over here.
  AudioConTest() {
    music.BGMText = &bgmText;
    music.FightBgmText = &fightText;
  }

  AudioDate content = Sounds();
  std::vector<float> volumes;
  SilentAudio out;
  Random random{7};
  // Must stay below content, volumes, out and random: members are built in the order of
  // declaration, and the controller is built from these four.
  AudioCon music{content, volumes, out, random};
  Node bgmText{"BGMText"}, fightText{"FightBgmText"};
};

// The second word refines the first: "Fight" gives track 2 but "Fight Boss" track 4, and a
// dialogue without a track of its own falls back to 1.
TEST_F(AudioConTest, TracksFollowTheSituationAndTheDialogue) {
  const struct {
    const char* which;
    const char* name;
    int track;
  } cases[] = {
      {"Tow", "", 0},        {"Dia", "某段闲谈", 1}, {"Fight", "", 2},      {"House", "", 3},
      {"Fight", "Boss", 4},  {"Dia", "序幕实验", 5}, {"Dia", "幻境", 6},   {"Dia", "我是你的囚笼", 6},
      {"Dia", "逃离序章", 7}, {"Dia", "进入白色回廊", 7},
  };
  for (const auto& c : cases) {
    music.PlayBgm(c.which, c.name);
    EXPECT_EQ(music.Playing(), c.track) << c.which << " " << c.name;
    EXPECT_EQ(out.track, "track" + std::to_string(c.track) + ".mid");
    EXPECT_FLOAT_EQ(out.trackVolume, content.BgmVolume[c.track]);
  }
  music.PlayBgm("Nothing", "");
  EXPECT_EQ(music.Playing(), 7);  // an unknown situation changes nothing
  music.BgmStop();
  EXPECT_EQ(out.track, "");
}

TEST_F(AudioConTest, TheMapMusicWaitsWhileAnotherMainPanelIsShown) {
  Node fight{"FightUI"};
  music.OtherMain = {&fight};
  music.PlayBgm("Fight", "");
  // The battle panel is shown, so this request is dropped and track 2 plays on. Once the panel is
  // hidden, the test asks again.
  music.PlayBgm("Tow");
  EXPECT_EQ(music.Playing(), 2);
  fight.shown = false;
  music.PlayBgm("Tow");
  EXPECT_EQ(music.Playing(), 0);
}

TEST_F(AudioConTest, VolumesStepByAFifthWithinZeroAndOneAndShowZeroToFive) {
  music.PlayBgm("House");
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    music.BGMCon(1);
    shown.push_back(bgmText.text);
  }
  // From 0.6 the steps give 0.8 and then 1.0, shown as 4 and 5; further presses stay at 5.
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "5", "5", "5"}));
  EXPECT_FLOAT_EQ(music.Volume(3), 1.0f);
  EXPECT_FLOAT_EQ(out.trackVolume, 1.0f);  // the playing track follows at once
  for (int track : {0, 1, 5, 6, 7}) EXPECT_FLOAT_EQ(music.Volume(track), 1.0f);
  EXPECT_FLOAT_EQ(music.Volume(2), 0.4f);  // battle music has its own control

  shown.clear();
  for (int i = 0; i < 6; ++i) {
    music.FightBGMCon(-1);
    shown.push_back(fightText.text);
  }
  // From 0.4 the first press gives 0.2, shown as 1, and the second reaches 0.
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "0", "0", "0", "0", "0"}));
  EXPECT_FLOAT_EQ(music.Volume(4), 0.0f);
  // Five steps up reach 5 again, so the presses made at zero were not stored as a debt.
  for (int i = 0; i < 5; ++i) music.FightBGMCon(1);
  EXPECT_EQ(fightText.text, "5");
}

TEST_F(AudioConTest, VolumesOutliveTheControllerForTheSession) {
  music.BGMCon(-1);
  AudioCon next(content, volumes, out, random);  // the next screen's controller
  // 0.6 less one step is 0.4; a controller that started afresh from content would give 0.6.
  EXPECT_FLOAT_EQ(next.Volume(0), 0.4f);
}

TEST_F(AudioConTest, EffectsAndVoicesPlayTheirFiles) {
  Operations operations;
  music.Register(operations);
  std::string error;
  ASSERT_TRUE(operations.Call("AudioCon.Play 2; AudioCon.Play 9; AudioCon.RandHuman", error)) << error;
  // Three calls leave two sounds, because there is no effect 9 among the four and that call plays
  // nothing.
  ASSERT_EQ(out.sounds.size(), 2u);
  EXPECT_EQ(out.sounds[0], "death.wav");
  EXPECT_TRUE(out.sounds[1] == "voice0.wav" || out.sounds[1] == "voice1.wav");
  ASSERT_TRUE(operations.Call("AudioCon.PlayBgm Dia 幻境; AudioCon.BGMCon -1", error)) << error;
  EXPECT_EQ(music.Playing(), 6);
  EXPECT_EQ(bgmText.text, "2");
}

}  // namespace
}  // namespace dw
