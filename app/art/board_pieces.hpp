#pragma once
// The names of the dice board's and the mini-games' painted pieces (list UIPics), each its own
// picture: the cells by what they bring, the walker's marker, the fields, zones and the star.
#include <string>
#include <vector>

namespace dw::art {

const std::vector<std::string>& BoardPieceNames();

}  // namespace dw::art
