#pragma once
// The painters, one per kind of picture; each fills the whole easel.
#include <functional>
#include <map>
#include <string>

#include "app/art/easel.hpp"
#include "app/art/looks.hpp"

namespace dw::art {

// A bust on transparent: hair, face, eyes, clothes and the look's accessory. `frame` places it:
// the bust's centre and width as fractions of the canvas.
struct BustFrame {
  float cx = 0.5f, top = 0.08f, width = 1.0f;
};
void PaintPortrait(Easel& easel, const PortraitLook& look, BustFrame frame = {});
void PaintScene(Easel& easel, const SceneLook& look);
// An object centred in `area` (fractions of the canvas), lit by `tint`.
struct Area {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};
void PaintObject(Easel& easel, const std::string& object, Rgb tint, const std::string& name, Area area = {});
void PaintInset(Easel& easel, const Looks& looks, const std::string& name);
void PaintEvent(Easel& easel, const Looks& looks, const std::string& name, const std::string& tower);
void PaintEnemy(Easel& easel, const Looks& looks, const std::string& name, const std::string& tower);
void PaintCard(Easel& easel, const Looks& looks, const std::string& name, const std::string& pool);
void PaintIcon(Easel& easel, const Looks& looks, const std::string& name, const std::string& kind);
void PaintCharacter(Easel& easel, const Looks& looks, const std::string& pool);
void PaintEndScene(Easel& easel, const Looks& looks, const std::string& name);
void PaintMapPoint(Easel& easel, const std::string& what);
// A dice board's or a mini-game's piece by its name (board_pieces.hpp).
void PaintBoardPiece(Easel& easel, const std::string& what);
void PaintEmpty(Easel& easel);

// The objects' shared hand (paint_object.cpp, paint_fixtures.cpp, paint_places.cpp).
namespace objects {
// Each object is drawn around `c`, about `s` pixels across, lit by `t`.
using Thing = std::function<void(Easel&, Point c, float s, Rgb t)>;
inline constexpr Rgb kPaper{0.93f, 0.89f, 0.8f};
inline constexpr Rgb kWood{0.42f, 0.3f, 0.22f};
inline constexpr Rgb kMetal{0.72f, 0.76f, 0.84f};
inline constexpr Rgb kStone{0.58f, 0.57f, 0.62f};
inline constexpr Rgb kBlood{0.76f, 0.13f, 0.15f};
// Light from the upper left over a box `s` across at `c`, falling off into the dusk.
Paint Lit(Point c, float s, Rgb colour);
// A w by h rectangle around `c`, turned by `angle`.
void Tilted(Easel& e, Point c, float w, float h, float angle, const Paint& paint);
// A round shaft from `top` to `bottom` around x, shaded as a cylinder lit from the left.
void Shaft(Easel& e, float x, float top, float bottom, float w, Rgb colour);
// A key lying across `c`, `s` long.
void Key(Easel& e, Point c, float s, Rgb t);
// A robed silhouette `h` tall standing at `feet`.
void Figure(Easel& e, Point feet, float h, const Paint& paint, float soft = 1.2f);
// A flame `h` tall rising from `base`, with its light around it.
void Flame(Easel& e, Point base, float h, Rgb colour);
// The fixtures of the wards (a monitor, a telephone, pipes…) and the places and traces an event
// comes upon (a wall, a gate, the sea, prints), by object name.
const std::map<std::string, Thing>& FixtureThings();
const std::map<std::string, Thing>& PlaceThings();
}  // namespace objects

}  // namespace dw::art
