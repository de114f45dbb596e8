// The content the game screen's layout carries: the dark-text panel's lines and its dialogue.
#include <string>

#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/screens/screen_id.hpp"

namespace dw {

void CheckLayouts(ContentCheck& check) {
  // Built from the same LayoutOf name that the screen is looked up by, so the problem lines name
  // the layout that was read.
  const std::string file = std::string("layouts/") + LayoutOf(ScreenId::Game) + ".json";
  const Node* screen = check.layouts.ScreenLayout(LayoutOf(ScreenId::Game));
  const Node* panel = screen ? screen->FindDeep("DarkText") : nullptr;
  if (!panel) return;  // loading reports a missing panel
  // A panel without Lines or without TarDia gets no problem here; the checks cover what these
  // nodes hold when they exist.
  if (const Node* lines = panel->Find("Lines")) {
    const auto& children = lines->Children();
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i]->text.empty())
        check.Report(file, "DarkText/Lines",
                     "line " + std::to_string(i + 1) + " has no character (the panel could not go on)");
  }
  if (const Node* target = panel->Find("TarDia")) {
    // NeedName takes an empty name as none, so an empty text needs its own report. One text never
    // gets both problems.
    if (target->text.empty()) check.Report(file, "DarkText/TarDia", "names no dialogue to open after the lines");
    NeedName(check, file, "DarkText/TarDia", NameKind::Dialogue, target->text, "the dark text opens");
  }
}

}  // namespace dw
