#include "app/art/app_icon.hpp"

#include <ostream>
#include <string>
#include <utility>

#include "app/art/easel.hpp"
#include "app/art/looks.hpp"
#include "app/art/surface.hpp"

namespace dw::art {

namespace {

// A round-topped doorway: its sides from x0 to x1, its sill at `sill`, its arch's springing at `spring`.
Shape Arch(float x0, float x1, float spring, float sill) {
  const float r = (x1 - x0) / 2;
  return Union(RoundRect({x0, spring, x1, sill}, 0.5f), Circle({x0 + r, spring}, r));
}

}  // namespace

Canvas PaintAppIcon(int size) {
  Canvas canvas(size, size);
  Easel e(canvas, NameHash("icon/dreamward"), nullptr);
  const float u = e.unit;
  auto at = [&](float fx, float fy) { return e.At(fx, fy); };

  // The tile: a night sky deepening downwards, a violet haze behind the door.
  const Shape tile = RoundRect({u * 0.04f, u * 0.04f, u * 0.96f, u * 0.96f}, u * 0.2f);
  Fill(canvas, tile, Paint::Linear(at(0.5f, 0.04f), Mix(palette::kDusk, palette::kViolet, 0.35f), at(0.5f, 0.96f), palette::kNight), 1);
  Fill(canvas, tile, Paint::Radial(at(0.5f, 0.62f), u * 0.5f, palette::kViolet, palette::kNight, 0.55f, 0), 1);
  // Stars only where they still read: a few, larger than a dot.
  for (const Point star : {at(0.2f, 0.2f), at(0.33f, 0.12f), at(0.16f, 0.38f), at(0.86f, 0.5f)}) {
    Glow(canvas, Circle(star, u * 0.008f), palette::kMoon, u * 0.03f, 0.5f);
    Fill(canvas, Circle(star, u * 0.012f), Paint::Solid(palette::kMoon, 0.9f), 1);
  }

  // The crescent moon high on the right.
  const Point moon = at(0.7f, 0.25f);
  const Shape crescent = Minus(Circle(moon, u * 0.14f), Circle({moon.x + u * 0.07f, moon.y - u * 0.045f}, u * 0.12f));
  Glow(canvas, crescent, palette::kMoon, u * 0.08f, 0.45f);
  Fill(canvas, crescent, Paint::Linear(at(0.6f, 0.14f), {1, 1, 1}, at(0.72f, 0.38f), palette::kMoon), 1);

  // The light of the open door on the floor, widening towards the viewer.
  const float sill = 0.84f;
  Fill(canvas, Polygon({at(0.38f, sill), at(0.62f, sill), at(0.8f, 0.96f), at(0.2f, 0.96f)}),
       Paint::Linear(at(0.5f, sill), palette::kWarm, at(0.5f, 0.96f), palette::kWarm, 0.7f, 0.05f), u * 0.02f);
  // The doorway: its frame, then the warm room beyond, brightest low where a lamp stands.
  Fill(canvas, Arch(u * 0.335f, u * 0.665f, u * 0.5f, u * (sill + 0.02f)), Paint::Solid(palette::kInk), 1);
  const Shape doorway = Arch(u * 0.37f, u * 0.63f, u * 0.5f, u * sill);
  Glow(canvas, doorway, palette::kWarm, u * 0.12f, 0.35f);
  Fill(canvas, doorway, Paint::Radial(at(0.5f, 0.74f), u * 0.32f, {1, 0.93f, 0.75f}, Darker(palette::kWarm, 0.15f)), 1);
  // The door itself swung out towards the viewer on its left hinge: dark wood, lit on its edge.
  const Rgb wood = Mix(palette::kDusk, {0.42f, 0.3f, 0.22f}, 0.5f);
  const Shape leaf = Polygon({at(0.37f, 0.42f), at(0.37f, sill), at(0.25f, 0.92f), at(0.25f, 0.4f)});
  Fill(canvas, leaf, Paint::Linear(at(0.37f, 0.5f), Darker(wood, 0.1f), at(0.25f, 0.5f), Darker(wood, 0.55f)), 1);
  Fill(canvas, Polygon({at(0.37f, 0.42f), at(0.37f, sill), at(0.355f, sill + 0.01f), at(0.355f, 0.415f)}),
       Paint::Solid(Mix(palette::kWarm, wood, 0.3f), 0.9f), 1);
  // Its small window glows too.
  Fill(canvas, RoundRect({u * 0.285f, u * 0.5f, u * 0.335f, u * 0.6f}, u * 0.01f), Paint::Solid(Mix(palette::kWarm, wood, 0.35f)), 1);
  // The ward beyond: a bed against the light, its sleeper under the blanket, the floor's line.
  const Paint shadow = Paint::Solid(Darker(palette::kWarm, 0.62f), 0.85f);
  Fill(canvas, RoundRect({u * 0.37f, u * 0.8f, u * 0.63f, u * 0.81f}, 0.5f), Paint::Solid(Darker(palette::kWarm, 0.4f), 0.5f), 1);
  Fill(canvas, RoundRect({u * 0.575f, u * 0.64f, u * 0.595f, u * 0.81f}, u * 0.008f), shadow, 1);
  Fill(canvas, RoundRect({u * 0.42f, u * 0.72f, u * 0.595f, u * 0.75f}, u * 0.01f), shadow, 1);
  Fill(canvas, RoundRect({u * 0.425f, u * 0.75f, u * 0.437f, u * 0.81f}, u * 0.004f), shadow, 1);
  Fill(canvas, Blob({at(0.43f, 0.725f), at(0.47f, 0.69f), at(0.53f, 0.7f), at(0.57f, 0.715f), at(0.56f, 0.73f), at(0.44f, 0.73f)}), shadow, 1);
  Fill(canvas, Circle(at(0.55f, 0.69f), u * 0.02f), shadow, 1);
  // Its dream rising out of the door towards the moon: motes of the room's light.
  for (const auto& [mote, r] : {std::pair{at(0.7f, 0.49f), 0.014f}, {at(0.76f, 0.445f), 0.011f}, {at(0.835f, 0.41f), 0.008f}}) {
    Glow(canvas, Circle(mote, u * r), palette::kWarm, u * r * 3, 0.6f);
    Fill(canvas, Circle(mote, u * r), Paint::Solid(Lighter(palette::kWarm, 0.5f)), 1);
  }

  // A faint rim of moonlight around the tile, so that it stands on a dark panel too.
  Fill(canvas, Minus(tile, RoundRect({u * 0.05f, u * 0.05f, u * 0.95f, u * 0.95f}, u * 0.19f)), Paint::Solid(palette::kMoon, 0.25f), 1);
  Finish(e, false);
  return canvas;
}

int DrawAppIcons(const std::filesystem::path& dir, SavePng save, std::ostream& problems) {
  int result = 0;
  for (const int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = dir / "hicolor" / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    SDL_Surface* surface = error ? nullptr : NewSurface(PaintAppIcon(size));
    const std::string file = (folder / "dreamward.png").string();
    if (!surface || save(surface, file.c_str()) != 0) {
      problems << "dreamward: cannot write " << file << ": " << (error ? error.message() : SDL_GetError()) << "\n";
      result = 1;
    }
    SDL_FreeSurface(surface);
  }
  return result;
}

}  // namespace dw::art
