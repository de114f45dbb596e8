#pragma once
// The two screens and the names they go by (their layout files, the command line, driver scripts).
#include <optional>
#include <string>

namespace dw {

enum class ScreenId { Title = 0, Game = 1 };

// The layout file of each screen: data/layouts/NAME.json.
inline const char* LayoutOf(ScreenId id) { return id == ScreenId::Title ? "title" : "game"; }
// The screen a name ("title", "game") stands for on the command line and in driver scripts.
inline std::optional<ScreenId> ScreenNamed(const std::string& name) {
  for (ScreenId id : {ScreenId::Title, ScreenId::Game})
    if (name == LayoutOf(id)) return id;
  return std::nullopt;
}

}  // namespace dw
