/*
 * Builds the script as text while holding equal frames back as a count. A command, a frame of
 * another length or Take writes them out first, so lines keep the order of play.
 */
#include "game/bot/bot_record.hpp"

#include <cstdio>
#include <utility>

namespace dw {

std::string ExactNumber(double value) {
  char text[32];
  // 17 significant digits bring back any finite double exactly, in at most 24 characters.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

void BotRecord::Command(const std::string& line) {
  FlushFrames();
  text_ += line + "\n";
}

void BotRecord::Frame(double seconds) {
  if (frames_ > 0 && seconds != frameSeconds_) FlushFrames();
  frameSeconds_ = seconds;
  ++frames_;
}

void BotRecord::Comment(const std::string& text) { Command("# " + text); }

void BotRecord::FlushFrames() {
  if (frames_ == 0) return;
  text_ += "frame " + ExactNumber(frameSeconds_) + (frames_ > 1 ? " " + std::to_string(frames_) : "") + "\n";
  frames_ = 0;
}

std::string BotRecord::Take() {
  FlushFrames();
  return std::exchange(text_, {});
}

}  // namespace dw
