#pragma once
// The sounds of the game, as content: the eight background tracks with their starting volumes,
// the numbered sound effects and the voice clips (files under data/audio/).
#include <string>
#include <vector>

namespace dw {

struct AudioDate {
  std::vector<std::string> Bgms;   // 0 map, 1 dialogue, 2 battle, 3 hub, 4 boss battle, 5-7 dialogue groups A-C
  std::vector<float> BgmVolume;    // starting volume of each track
  std::vector<std::string> Audios;
  std::vector<std::string> Human;

  bool operator==(const AudioDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Bgms", s.Bgms); v("BgmVolume", s.BgmVolume); v("Audios", s.Audios); v("Human", s.Human);
  }
};

}  // namespace dw
