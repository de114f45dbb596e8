#pragma once
// The dark-text panel: lines typed one character at a time, ending in a dialogue. The lines and the
// dialogue come with the screen: the panel's hidden child "Lines" holds one text per line and
// "TarDia" the dialogue's name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "game/run/panel_con.hpp"

namespace dw {

class DarkText : public PanelCon {
 public:
  using PanelCon::PanelCon;
  // Finds its elements under `canvas`, reads its lines and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Shows the panel and its next line.
  void StartShow();
  // Types the next line; after the last one opens the dialogue and hides the panel.
  void Next();

  Node* TarText = nullptr;
  std::string WaitToShow;    // the line being typed
  std::vector<std::string> Dia;  // the lines
  std::string TarDia;        // the dialogue opened at the end
  Node* NextBtn = nullptr;
  int NowInt = 0;  // the line on show; the first Next shows line 1
  Node* Panel = nullptr;  // the panel itself, "DarkText"

 private:
  // Appends one character every 0.1 s, then lets the player go on.
  Routine Type(std::uint64_t line);
  std::uint64_t typing_ = 0;  // the line being typed; a newer one stops an older routine
};

}  // namespace dw
