// The tower description: a header in square brackets and a short passage about the place, over a
// picture of the place.
#include <string>

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/tower/tower_con.hpp"
#include "game/tower/tower_story.hpp"

namespace dw {

void TowerCon::TowerDesLoad() {
  const TowerStory* story = FindTowerStory(Date.Name);
  if (!story) return;
  std::string text = "[" + std::string(story->header.empty() ? story->tower : story->header) + "]\n\n" +
                     std::string(story->passage);
  if (story->depth)
    text += "\n\n这里是梦魇第[" + std::to_string(Con.links.res.SaveDate.playerDate.Day / 2) + "]层";
  TowerDes->text = text;
  Back->picture = std::string(story->backdrop);
}

}  // namespace dw
