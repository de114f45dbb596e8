#pragma once
// What Esc does on a screen.
namespace dw {

class DateScreen;

// Backs out of the topmost overlay: the last shown child of "Canvas" that is a panel covering the
// canvas and is hidden in the screen's layout file, or a panel the run menu adds. The overlay is
// closed by clicking its own back button (the topmost shown "Close", or "Decline" for a video), so
// the game reacts as to a click; an overlay without one (a reward to take) waits for the player.
// In a run, with no overlay open or only the hub, the map or the battle with nothing of theirs to
// close (such as the battle's tutorial), Esc opens the run menu instead; on the title it does
// nothing then.
void BackOut(DateScreen& screen);

}  // namespace dw
