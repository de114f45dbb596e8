// A cell shows the painted tile of what it brings, and a reload paints it anew: a cell that held
// a fight and is cleared must not keep the fight's tile.
#include <algorithm>

#include "app/art/board_pieces.hpp"
#include "tests/jump/jump_fixture.hpp"

namespace dw::testing_support {
namespace {

class JumpCellLook : public JumpFixture {};

TEST_F(JumpCellLook, EachKindOfCellShowsItsOwnPaintedTile) {
  Board(kWard).BossDia.clear();
  Enter(kWard, kFold);
  const struct {
    const char* cell;
    const char* picture;
  } cases[] = {{"End", "cell_fight"}, {"Begin", "cell_start"}, {"Merge", "cell_plain"}};
  for (const auto& c : cases) {
    const Node& pic = *Cell(kFold, c.cell).Pic;
    EXPECT_EQ(pic.picture, c.picture) << c.cell;
    EXPECT_EQ(pic.pictureList, "UIPics") << c.cell;
  }
  Cell(kFold, "End").SelfClear();
  EXPECT_EQ(Cell(kFold, "End").Pic->picture, "cell_plain");
}

TEST_F(JumpCellLook, BuildingsAndDialoguesShowTheirTiles) {
  Enter(kWard, kRing, [](size_t) { return std::vector<double>{0, 99, 99}; });
  EXPECT_EQ(Cell(kRing, "A2").Pic->picture, "cell_build");
  EXPECT_EQ(Ordinary(kRing)[0]->Pic->picture, "cell_dia");
}

// Every tile a cell can show is one the painter knows, so none falls back to the unknown badge.
TEST_F(JumpCellLook, EveryTileIsAPaintedPiece) {
  Enter(kWard, kRing);
  const auto& pieces = art::BoardPieceNames();
  for (JumpBtn* cell : Jump().Cells(List(kRing)))
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), cell->Pic->picture), pieces.end()) << cell->View.name;
}

}  // namespace
}  // namespace dw::testing_support
