#pragma once
// Whether the window's font can show every text the game ships.
#include <ostream>

namespace dw {

class DataFiles;

// Checks every character of every text in the content and layout files (the mod's included)
// against the font the window would use, one line per file and missing character:
//   data/content/cards.json: the font has no glyph for U+1F600 "😀" (in "…")
// Returns the exit code: 0 when every character has a glyph, 1 otherwise or without a font.
int CheckGlyphs(const DataFiles& files, std::ostream& out);

}  // namespace dw
