#pragma once
// The command line of the one executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dw {

struct CommandLine {
  enum class Action { Window, Headless, Autoplay, CheckContent, CheckGlyphs, ImportDialogues, ExportDialogues, DrawPictures, ContactSheet, Help, Version };
  Action action = Action::Window;
  std::string script;  // --headless SCRIPT, or standard input
  std::string xlsx;
  std::string out;
  std::string picturesDir;  // --draw-pictures DIR
  std::vector<std::string> sheetInputs;  // --contact-sheet OUT INPUT...
  int columns = 4;
  int runs = 0;
  std::string mode;
  std::string pair;  // --pair LEFT+RIGHT for the bot
  std::string record;  // --record FILE: the bot's one run as a driver script
  std::string saveDir;
  std::string mod;
  std::string dataDir;
  std::uint64_t seed = 0;
  bool fullscreen = false;
  int windowWidth = 0, windowHeight = 0;
  std::string screen = "title";  // the screen the window opens on: "title" or "game"
  std::string screenshot;
  int frames = 0;
  bool adverts = false;  // --adverts simulated: the local rewarded-video provider (else none: no advert offers)
};

// Parses argv; on bad usage returns nothing and says why in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace dw
