#pragma once
// The event panel: an event's picture, text and choices with their effect summaries; after a choice
// it shows the result until its close button.
#include <string>

#include "game/run/panel_con.hpp"

namespace dw {

struct ThingDate;

class ChoseCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Shows the event with one entry per choice, then applies the gifts for events.
  void LoadChose(const ThingDate& TarDate);
  // Removes the entries and shows the result text with the close button.
  void Close(const std::string& Answ);

  Node* Pic = nullptr;
  Node* Des = nullptr;
  Node* ChoseList = nullptr;  // the container of the choice entries
  Node* CloseBtn = nullptr;
  const Node* ChosePre = nullptr;  // the template of one entry
  Node* Panel = nullptr;  // the panel itself, "ChosePanel"
};

}  // namespace dw
