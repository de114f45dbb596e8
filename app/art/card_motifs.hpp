#pragma once
// The motifs a card's picture shows of what the card does (a blade, a wall of fire, a poison vial,
// a clock hand, a coiled serpent...), chosen by keyword from the card's words.
#include <string>
#include <vector>

#include "app/art/easel.hpp"
#include "app/art/looks.hpp"

namespace dw::art {

// Where a motif stands: its centre, its half-size in pixels and its turn in radians.
struct Pose {
  Point centre;
  float size = 1, angle = 0;
  Point operator()(float x, float y) const;  // a point of the motif's own -1..1 square
};

// The motifs the card's name names, then those of its other words, each once; at most `most`.
std::vector<std::string> CardMotifs(const std::string& name, const std::string& words, std::size_t most);
// `count` repeats the motif where it can (blades of a flurry, flames of a wall); an unknown motif
// paints a glowing orb.
void PaintMotif(Easel& easel, const std::string& motif, const Pose& pose, const PoolLook& look, int count);

}  // namespace dw::art
