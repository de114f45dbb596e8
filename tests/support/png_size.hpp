#pragma once
// The size of a screenshot, from its PNG header (0 x 0 when there is none).
#include <filesystem>
#include <fstream>

#include "game/screens/window_control.hpp"

namespace dw::testing_support {

inline WindowSize PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto number = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {number(16), number(20)};
}

}  // namespace dw::testing_support
