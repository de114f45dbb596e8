#include "game/tower/line_see_con.hpp"

#include <algorithm>
#include <string_view>

#include "engine/clock.hpp"
#include "game/audio/audio_con.hpp"
#include "game/run/control.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

constexpr double kSecondHide = 0.3;
// The panels whose closing brings the map's music back.
constexpr std::string_view kMusicPanels[] = {"FightPanel", "DiaPanel", "SickHouse"};

}  // namespace

void LineSeeCon::Check() {
  if (Panel.shown == wasShown) return;
  wasShown = Panel.shown;
  if (Panel.shown) {
    LineDes();
    // Only while it still covers the map: a panel closed at once keeps the lines drawn again.
    Tower.Con.links.clock.After(kSecondHide, [this] {
      if (Panel.shown) LineDes();
    });
    return;
  }
  if (!Tower.AnyCovering()) Tower.LineCreat();
  if (std::find(std::begin(kMusicPanels), std::end(kMusicPanels), Panel.name) != std::end(kMusicPanels))
    Tower.Con.links.music.PlayBgm("Tow");
}

void LineSeeCon::LineDes() { Tower.LineDes(); }

}  // namespace dw
