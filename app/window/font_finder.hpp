#pragma once
// The font for the game's Chinese texts, as fontconfig chooses it.
#include <optional>
#include <string>

namespace dw {

// A face of a font file; a collection (.ttc) holds several, so the index matters.
struct FontFace {
  std::string file;
  int index = 0;
};

// The face fontconfig matches for Simplified Chinese sans-serif text. Nothing, with a message that
// names the packages to install in `error`, when no installed font covers Chinese.
std::optional<FontFace> FindChineseFont(std::string& error);

}  // namespace dw
