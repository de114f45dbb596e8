// The dice board's cells and the mini-games' pieces: each kind of cell and each part that sits
// beside another on one screen looks apart by the near-picture measure (not only by colour), and
// every piece keeps something drawn in the middle of its box.
#include <gtest/gtest.h>

#include <sstream>

#include "app/art/board_pieces.hpp"
#include "app/art/near_pictures.hpp"
#include "app/art/painter.hpp"
#include "engine/data_files.hpp"

namespace dw::art {
namespace {

Canvas PaintPiece(const std::string& name) {
  std::ostringstream problems;
  static const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  const Size full = DefaultSize(PictureKind::BoardPiece);
  return PaintPicture({"UIPics", name, PictureKind::BoardPiece, name}, looks, nullptr, {full.w / 2, full.h / 2});
}

TEST(BoardPieces, PiecesSeenSideBySideLookApart) {
  const std::vector<std::vector<std::string>> screens = {
      {"cell_plain", "cell_start", "cell_build", "cell_dia", "cell_fight", "walker_ring"},
      {"stop_field", "stop_gold", "fly_strip"},
      {"fly_strip", "fly_check", "fly_start", "fly_end", "fly_star"},
  };
  for (const auto& screen : screens) {
    std::vector<NamedThumbnail> pictures;
    for (const std::string& name : screen) {
      const Canvas canvas = PaintPiece(name);
      const auto rgba = canvas.ToRgba8();
      pictures.push_back({name, MakeThumbnail(rgba.data(), canvas.Width(), canvas.Height(), canvas.Width() * 4)});
    }
    for (const NearPair& pair : NearPairs(pictures))
      ADD_FAILURE() << pair.first << " / " << pair.second << " look alike: colour " << pair.likeness.colour
                    << ", structure " << pair.likeness.structure;
  }
}

TEST(BoardPieces, EveryPieceIsDrawnWhereItsBoxIs) {
  for (const std::string& name : BoardPieceNames()) {
    const Canvas canvas = PaintPiece(name);
    // The ring is hollow: its drawn frame is on the box's edge, its middle left to the cell.
    const float x = name == "walker_ring" ? 0.06f : 0.5f;
    EXPECT_GT(canvas.AlphaAt(static_cast<int>(x * canvas.Width()), canvas.Height() / 2), 0.5f) << name;
  }
  EXPECT_LT(PaintPiece("walker_ring").AlphaAt(64, 42), 0.05f) << "the marker hides the cell it stands on";
}

}  // namespace
}  // namespace dw::art
