#pragma once
// The game screen with the shipped boards, and helpers to script the draws of a board's load and of
// the dice, and to let a walk run to its stop on the screen's clock.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/jump/jump_btn.hpp"
#include "game/jump/jump_con.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {

// The alternative layouts of the board, by their place under "Lists".
inline constexpr size_t kRing = 1;
inline constexpr size_t kFold = 2;
inline constexpr const char* kWard = "病栋回廊";
inline constexpr const char* kFaded = "褪色的梦境";

// The three draws of an ordinary cell: follow thing, random fight, pool entry.
using CellDraws = std::function<std::vector<double>(size_t ordinary)>;
inline std::vector<double> Quiet(size_t) { return {99, 99, 99}; }

class JumpFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    At("Canvas/DiaPanel").shown = false;  // the run's opening dialogue
  }
  JumpCon& Jump() { return Screen().JumpCon; }
  Random& Rng() { return game_.services.random; }
  dw::SaveDate& Run() { return Screen().Res.SaveDate; }
  PlayerDate& Player() { return Run().playerDate; }
  JumpConDate& Board(const std::string& name) {
    auto& boards = Run().MyJumpDate;
    auto found = std::find_if(boards.begin(), boards.end(), [&name](const JumpConDate& board) { return board.Name == name; });
    EXPECT_NE(found, boards.end()) << name;
    return *found;
  }
  Node& List(size_t layout) { return *Jump().Lists->Child(layout); }
  JumpBtn& Cell(size_t layout, const std::string& name) {
    Node* cell = List(layout).Find(name);
    EXPECT_NE(cell, nullptr) << name;
    return *JumpBtnOf(*cell);
  }
  std::vector<JumpBtn*> Ordinary(size_t layout) {
    std::vector<JumpBtn*> cells;
    for (JumpBtn* cell : Jump().Cells(List(layout)))
      if (!cell->StartBtn && !cell->Chose && !cell->End && !cell->isBuild) cells.push_back(cell);
    return cells;
  }
  // The draws of a load of `layout`: the layout's choice, then each ordinary cell's own.
  std::vector<double> LoadDraws(size_t layout, const CellDraws& cell = Quiet) {
    std::vector<double> draws{static_cast<double>(layout)};
    for (size_t k = 0; k < Ordinary(layout).size(); ++k) {
      const auto own = cell(k);
      draws.insert(draws.end(), own.begin(), own.end());
    }
    return draws;
  }
  void Enter(const std::string& board, size_t layout, const CellDraws& cell = Quiet) {
    Rng().Script(LoadDraws(layout, cell));
    Call("Control.EnterJump " + board);
    EXPECT_EQ(Rng().Scripted(), 0u);
    EXPECT_EQ(Rng().TakeError(), std::nullopt);
  }
  // Rolls the normal die to `roll` (then `more` draws, such as a reload's) and lets the walk stop.
  void Roll(int roll, std::vector<double> more = {}) {
    more.insert(more.begin(), roll);
    Rng().Script(more);
    Call("JumpCon.DiceNow");
    Settle();
    EXPECT_EQ(Rng().TakeError(), std::nullopt);
  }
  // Long enough for six steps and the stop.
  void Settle() {
    for (int frame = 0; frame < 60; ++frame) Frame(0.1);
  }
  std::string Here() { return Jump().NowPos ? Jump().NowPos->View.name : ""; }
  std::string SavedRun() { return game_.services.saves.Read(kRunFile).value_or(""); }
};

inline std::vector<double> Chain(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace dw::testing_support
