#pragma once
// What Esc does on a screen.
namespace dw {

class DateScreen;

// Backs out of the topmost overlay: the last shown child of "Canvas" that is a panel covering the
// canvas and is hidden in the screen's layout file. The overlay is closed by clicking its own
// back button (the topmost shown "Close", or "Decline" for a video), so the game reacts as to a
// click; an overlay without one (a reward to take) waits for the player. Does nothing when no
// overlay is shown.
void BackOut(DateScreen& screen);

}  // namespace dw
