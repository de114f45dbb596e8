#pragma once
// The game's own icon for the desktop's menus and launchers: a ward's door ajar on the night, its
// warm light spilling out under a crescent moon, painted at each size the icon theme keeps.
#include <filesystem>
#include <iosfwd>

#include "app/art/canvas.hpp"
#include "app/art/draw_pictures.hpp"

namespace dw::art {

inline constexpr int kAppIconSizes[] = {32, 48, 64, 128, 256};

// The icon, `size` pixels square, on transparent corners.
Canvas PaintAppIcon(int size);

// Writes every size as DIR/hicolor/SIZExSIZE/apps/dreamward.png, the icon theme's own layout;
// 0 when all were written, else each failure on `problems`.
int DrawAppIcons(const std::filesystem::path& dir, SavePng save, std::ostream& problems);

}  // namespace dw::art
