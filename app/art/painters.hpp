#pragma once
// The painters, one per kind of picture; each fills the whole easel.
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
void PaintEmpty(Easel& easel);

}  // namespace dw::art
