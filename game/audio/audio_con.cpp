/*
 * Keeps at most one background track going, chosen by situation or dialogue name, and plays
 * one-off sounds beside it. Each track choice goes through Start, which stops the old track and
 * records the new number. Step uses that number to apply a volume change at once if the track is
 * playing; other tracks pick up their stored volume when next started. Operations registered by
 * name lead to the same methods.
 */
#include "game/audio/audio_con.hpp"

#include <algorithm>
#include <map>

#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/utf8.hpp"

namespace dw {

namespace {

// Dialogues with music of their own: group A plays track 5, B track 6, C track 7.
const std::map<std::string, int>& DialogueTracks() {
  static const std::map<std::string, int> tracks = [] {
    std::map<std::string, int> byName;
    const std::pair<int, std::vector<const char*>> groups[] = {
        {5, {"序幕实验", "序幕遭遇", "识海之主", "梦魇序章", "初始的死者", "死亡灯塔", "迷雾巨门", "爱丽丝的梦想", "打开门扉",
             "她的决心"}},
        {6, {"背叛开幕", "抑制核心", "击败抑制核心", "入侵者", "半龙之蛟", "战争魔女", "击败入侵者", "幻境", "幻境谈话", "最后谈话",
             "选择遗忘", "选择回归", "我是你的囚笼"}},
        {7, {"逃离序章", "空间枢纽", "击败空间枢纽", "异构体", "击败异构体", "重组协议", "击败重组协议", "留恋的一切", "进入深层廊道",
             "进入白色回廊"}},
    };
    for (const auto& [track, names] : groups)
      for (const char* name : names) byName[name] = track;
    return byName;
  }();
  return tracks;
}

// The two lists split tracks 0 to 7 between the two volume controls. Step indexes the volumes with
// them unchecked and shows the first entry's volume, so keep them non-empty and below kBgmCount.
const std::vector<int> kMusicTracks = {0, 1, 3, 5, 6, 7};
const std::vector<int> kFightTracks = {2, 4};

}  // namespace

std::vector<float> AudioCon::StartVolumes(const AudioDate& content) {
  std::vector<float> volumes(kBgmCount, 0.6f);
  for (size_t i = 0; i < volumes.size() && i < content.BgmVolume.size(); ++i)
    volumes[i] = std::clamp(content.BgmVolume[i], 0.0f, 1.0f);
  return volumes;
}

AudioCon::AudioCon(const AudioDate& content, std::vector<float>& volumes, AudioOut& out, Random& random,
                   std::function<void()> stepped)
    : content_(content), volumes_(volumes), out_(out), random_(random), stepped_(std::move(stepped)) {
  // A list of the wrong length is replaced whole, since later indexing relies on one volume per
  // track. The caller's list is changed in place and must outlive this object.
  if (volumes_.size() != kBgmCount) volumes_ = StartVolumes(content);
}

void AudioCon::BgmStop() {
  out_.StopTrack();
  playing_ = -1;
}

// The number is recorded even when the content has no file for the track, so Playing() reports it
// though nothing sounds.
void AudioCon::Start(int track) {
  BgmStop();
  playing_ = track;
  if (static_cast<size_t>(track) < content_.Bgms.size()) out_.StartTrack(content_.Bgms[track], volumes_[track]);
}

void AudioCon::PlayBgm(const std::string& Which, const std::string& Name) {
  if (Which == "Dia") {
    auto group = DialogueTracks().find(Name);
    Start(group == DialogueTracks().end() ? 1 : group->second);
  } else if (Which == "Fight") {
    // Any non-empty name selects the boss track, not just "Boss".
    Start(Name.empty() ? 2 : 4);
  } else if (Which == "House") {
    Start(3);
  } else if (Which == "Tow") {
    // A main panel still on show keeps its own music.
    if (std::none_of(OtherMain.begin(), OtherMain.end(), [](const Node* panel) { return panel->Active(); })) Start(0);
  }
}

void AudioCon::Play(int Which) {
  if (Which >= 0 && static_cast<size_t>(Which) < content_.Audios.size()) out_.PlaySound(content_.Audios[Which]);
}

void AudioCon::RandHuman() {
  if (content_.Human.empty()) return;
  out_.PlaySound(content_.Human[static_cast<size_t>(random_.Range(0, static_cast<int>(content_.Human.size())))]);
}

void AudioCon::Step(const std::vector<int>& tracks, int How, Node* display) {
  for (int track : tracks) {
    float& volume = volumes_[static_cast<size_t>(track)];
    volume = std::clamp(volume + static_cast<float>(How) * 0.2f, 0.0f, 1.0f);
    if (track == playing_) out_.SetTrackVolume(volume);
  }
  // The fraction is dropped: 0.6 raised by one step becomes 0.8 and shows 4, while 0.5 would show
  // 2.
  if (display) display->text = std::to_string(static_cast<int>(volumes_[tracks.front()] * 5.0f));
  // A step of 0 only refreshes the display, as FreshVolumeTexts does, so the callback is not told.
  if (How != 0 && stepped_) stepped_();
}

void AudioCon::BGMCon(int How) { Step(kMusicTracks, How, BGMText); }

void AudioCon::FightBGMCon(int How) { Step(kFightTracks, How, FightBgmText); }

void AudioCon::FreshVolumeTexts() {
  Step(kMusicTracks, 0, BGMText);
  Step(kFightTracks, 0, FightBgmText);
}

void AudioCon::Register(Operations& operations) {
  const auto number = [](const std::string& text) { return utf8::LeadingInt(text); };
  // The name is optional here, so the handler checks the argument count itself; without a name,
  // "Fight" plays track 2.
  operations.Add("AudioCon.PlayBgm", [this](const OperationArgs& args) {
    if (!args.empty()) PlayBgm(args[0], args.size() > 1 ? args[1] : "");
  }, -1);
  operations.Add("AudioCon.BgmStop", [this] { BgmStop(); });
  operations.Add("AudioCon.Play", [this, number](const OperationArgs& args) { Play(number(args[0])); }, 1);
  operations.Add("AudioCon.RandHuman", [this] { RandHuman(); });
  operations.Add("AudioCon.BGMCon", [this, number](const OperationArgs& args) { BGMCon(number(args[0])); }, 1);
  operations.Add("AudioCon.FightBGMCon", [this, number](const OperationArgs& args) { FightBGMCon(number(args[0])); }, 1);
}

}  // namespace dw
