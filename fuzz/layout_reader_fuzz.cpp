// Any bytes in a layout file become a node tree or a list of problems; neither crashes nor hangs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layouts.hpp"
#include "engine/node.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  if (auto node = dw::Layouts::ParseNode(text, "fuzz.json", problems)) node->Clone();
  return 0;
}
