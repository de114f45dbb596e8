// An ending's scene: the place the run ended in, and the companion standing somewhere in it —
// where she stands, and how near, is the ending's own.
#include <iterator>

#include "app/art/painters.hpp"

namespace dw::art {

void PaintEndScene(Easel& e, const Looks& looks, const std::string& name) {
  const auto scene = looks.endScenes.find(name);
  PaintScene(e, looks.Scene(scene != looks.endScenes.end() ? scene->second : name));
  static constexpr BustFrame kStances[] = {{0.3f, 0.42f, 0.75f}, {0.7f, 0.36f, 0.85f}, {0.5f, 0.5f, 0.6f}, {0.32f, 0.3f, 1.0f}, {0.68f, 0.46f, 0.7f}};
  const auto companion = looks.characters.find("梦行");
  PaintPortrait(e, looks.Portrait(companion != looks.characters.end() ? companion->second : name), kStances[e.seed % std::size(kStances)]);
}

}  // namespace dw::art
