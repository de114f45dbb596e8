/*
 * Plays the dark-text lines one by one and then hands over to a dialogue. Next picks a line and
 * starts the Type routine on the clock, and the button stays disabled until that routine finishes.
 */
#include "game/dialogue/dark_text.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {
constexpr double kCharWait = 0.1;
}  // namespace

void DarkText::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "DarkText");
  TarText = &screen.Need(*Panel, "TarText");
  NextBtn = &screen.Need(*Panel, "NextBtn");
  for (const auto& line : screen.Need(*Panel, "Lines").Children()) Dia.push_back(line->text);
  TarDia = screen.Need(*Panel, "TarDia").text;
  screen.Expose("DarkText.TarText", *TarText);
  screen.Expose("DarkText.NextBtn", *NextBtn);
  operations.Add("DarkText.StartShow", [this] { StartShow(); });
  operations.Add("DarkText.Next", [this] { Next(); });
}

// NowInt is not reset, so a second call goes on from the line reached before.
void DarkText::StartShow() {
  Panel->shown = true;
  TarText->text.clear();
  Next();
}

void DarkText::Next() {
  // The cast keeps an empty list from wrapping around: 0 >= -1 goes straight to the dialogue. With
  // three lines, two calls show indices 1 and 2 and the third opens it.
  if (NowInt >= static_cast<int>(Dia.size()) - 1) {
    Con.SwitchToDia(TarDia);
    Panel->shown = false;
    return;
  }
  NextBtn->interactable = false;
  TarText->text.clear();
  ++NowInt;
  WaitToShow = Dia[static_cast<size_t>(NowInt)];
  Con.links.clock.Keep(Type(++typing_));
}

Routine DarkText::Type(std::uint64_t line) {
  const std::string text = WaitToShow;
  const size_t length = utf8::Length(text);
  for (size_t i = 0; i < length; ++i) {
    TarText->text += utf8::Sub(text, i, 1);
    co_await Con.links.clock.Wait(kCharWait);
    // Checked after each wait, since a newer line may have started meanwhile; without it the older
    // routine would add its characters to the new text.
    if (line != typing_) co_return;
  }
  NextBtn->interactable = true;
}

}  // namespace dw
