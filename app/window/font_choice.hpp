#pragma once
// The window's font, remembered between runs: fontconfig reads its whole configuration and every
// font cache before it answers, which costs more than everything else before the first frame. Its
// choice is kept in the save folder and used again while the font file (its size and time) and
// fontconfig's set-up (its configuration, its caches, the font folders) are unchanged; otherwise
// fontconfig is asked anew.
#include <optional>
#include <string>

#include "app/window/font_finder.hpp"
#include "engine/data_dir.hpp"

namespace dw {

// The remembered choice's file in the save folder.
inline constexpr const char* kFontChoiceFile = "FontChoice.txt";

// The remembered face while it holds, else fontconfig's (FindChineseFont), which is then remembered.
std::optional<FontFace> ChooseChineseFont(DataDir& saves, std::string& error);

// What the save folder keeps for `face` as things are now; the choice holds while this stays the
// same.
std::string FontChoiceText(const FontFace& face);

}  // namespace dw
