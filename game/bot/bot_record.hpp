#pragma once
// The bot's play written down as driver commands (clicks, drags and the frames between them), so a
// run it played can be replayed headless, or in the window with its screenshots, step for step.
#include <string>

namespace dw {

class BotRecord {
 public:
  // A command line as the driver reads it.
  void Command(const std::string& line);
  // One frame of `seconds`; frames of the same length in a row become one "frame S N".
  void Frame(double seconds);
  void Comment(const std::string& text);
  // What was written so far, the frames in hand included.
  std::string Take();

 private:
  void FlushFrames();
  std::string text_;
  double frameSeconds_ = 0;
  long frames_ = 0;
};

// A number as the driver's parser reads it back to the same double.
std::string ExactNumber(double value);

}  // namespace dw
