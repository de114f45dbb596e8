/*
 * Turns the program's arguments into a CommandLine, or into an error message for the caller to
 * print. A table maps each option's exact spelling to a small handler, and one loop looks up each
 * argument and runs its handler. The handlers share the index `i`, the result `line` and `error`
 * with the loop: a handler that takes a value moves `i` onto it. The first handler to return false
 * ends the parse, and the half-filled result is dropped.
 */
#include "app/options.hpp"

#include <functional>
#include <map>

#include "engine/utf8.hpp"
#include "game/screens/screen_id.hpp"

namespace dw {

// Kept by hand apart from the handler table in ParseCommandLine, so a new option has to be added
// in both. The text ends with a line break, and the caller prints it as it is, either to standard
// output for --help or after the error of a bad command line.
const char* UsageText() {
  return "usage: dreamward [OPTIONS]\n"
         "  (no action)                  play the game in a window\n"
         "  --headless [SCRIPT]          run driver commands from SCRIPT or standard input\n"
         "  --autoplay N [--mode M] [--pair LEFT+RIGHT]   let the bot play N whole runs headless\n"
         "  --autoplay 1 ... --record FILE   and write its run down as a driver script that replays it\n"
         "  --check-content              check the shipped (and --mod) content and layouts\n"
         "  --check-glyphs               check that the window's font has every character of their texts\n"
         "  --import-dialogues XLSX [--out FILE]   import the dialogue workbook\n"
         "  --export-dialogues XLSX      write the dialogues into a workbook\n"
         "  --draw-pictures DIR          paint every picture the content names into DIR/LIST/NAME.png\n"
         "  --contact-sheet PNG INPUT... [--columns N]   tile the PNGs (files, or folders' at any depth)\n"
         "                               into one sheet, each under its name\n"
         "options:\n"
         "  --save-dir DIR   where the saves, the run history and the window's settings live\n"
         "  --mod DIR        an overlay of the data folder (DIR/PATH replaces data/PATH)\n"
         "  --data DIR       the data folder to use instead of the shipped one\n"
         "  --seed N         seed of the random source; the first new run plays seed N (its \"种子 N\")\n"
         "  --adverts simulated   offer rewarded videos from the local simulated provider (the driver's\n"
         "                   `ad` answers them); without it there is no provider and no advert offers\n"
         "  --help, --version\n"
         "window:\n"
         "  --fullscreen     start in full screen (F11 switches; the last choice is remembered)\n"
         "  --window WxH     the window's size, such as 1280x720 (else the remembered one)\n"
         "  --screen S       open on the screen S: title (the default) or game\n"
         "  --frames N       draw N frames, then end\n"
         "  --screenshot PNG with --frames N (default 1): save the last frame as PNG\n"
         "  --script FILE    driver commands run before the first frame (to show any state)\n"
         "  keys: Esc closes the topmost panel (or opens the menu), F11 switches full screen\n";
}

// `args` starts at the first option, without the program's name. Each path that returns nothing
// has set `error` first, which the caller relies on when it prints the message.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  using Action = CommandLine::Action;
  size_t i = 0;
  // Takes the argument after the current one and leaves `i` on it, so the main loop doesn't read
  // it as an option. The value isn't looked at: in "--out --help" the file name is "--help".
  auto next = [&](const std::string& option) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  // Accepts 0 and up. `out` may already hold a refused negative number when this returns false,
  // which does no harm because the whole result is then dropped.
  auto number = [&](const std::string& option, int& out) {
    auto value = next(option);
    if (!value) return false;
    if (!utf8::ParseInt(*value, out) || out < 0) {
      error = option + " needs a whole number, not \"" + *value + "\"";
      return false;
    }
    return true;
  };
  auto text = [&](std::string CommandLine::*field) {
    // `field` is copied because the returned handler outlives this call of `text`; `next` and
    // `line` can be held by reference since they last until the parse ends.
    return [&, field](const std::string& option) {
      auto value = next(option);
      if (value) line.*field = *value;
      return value.has_value();
    };
  };
  // An empty folder name would silently mean the default folder: the player's own saves.
  auto folder = [&](std::string CommandLine::*field) {
    // When the value is missing altogether, the message from `next` stands; the one below is for a
    // value that is there but empty.
    return [&, field](const std::string& option) {
      if (!text(field)(option)) return false;
      if (!(line.*field).empty()) return true;
      error = option + " needs a folder, not an empty name (leave the option out for the usual save folder)";
      return false;
    };
  };
  // For options without a value. Each action option overwrites the one before, so with several the
  // last decides.
  auto action = [&](Action a) {
    return [&, a](const std::string&) {
      line.action = a;
      return true;
    };
  };
  // Built anew on each call, since the handlers refer to this call's locals; a static table would
  // be left with dangling references.
  const std::map<std::string, std::function<bool(const std::string&)>> options = {
      {"--help", action(Action::Help)},
      {"-h", action(Action::Help)},
      {"--version", action(Action::Version)},
      {"--check-content", action(Action::CheckContent)},
      {"--check-glyphs", action(Action::CheckGlyphs)},
      {"--headless",
       [&](const std::string&) {
         line.action = Action::Headless;
         // The script is optional: "--headless run.txt" takes the name, while "--headless --seed
         // 5" leaves --seed to the main loop and the script empty, which means standard input.
         if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) line.script = args[++i];
         return true;
       }},
      {"--autoplay",
       [&](const std::string& option) {
         line.action = Action::Autoplay;
         return number(option, line.runs);
       }},
      {"--import-dialogues",
       [&](const std::string& option) {
         line.action = Action::ImportDialogues;
         return text(&CommandLine::xlsx)(option);
       }},
      {"--export-dialogues",
       [&](const std::string& option) {
         line.action = Action::ExportDialogues;
         return text(&CommandLine::xlsx)(option);
       }},
      {"--draw-pictures",
       [&](const std::string& option) {
         line.action = Action::DrawPictures;
         return text(&CommandLine::picturesDir)(option);
       }},
      {"--contact-sheet",
       [&](const std::string& option) {
         line.action = Action::ContactSheet;
         // The sheet's name goes into the same field as --out. In "--contact-sheet s.png a b
         // --columns 3" the name is s.png, the inputs are a and b, and the loop below stops at
         // --columns.
         if (!text(&CommandLine::out)(option)) return false;
         while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) line.sheetInputs.push_back(args[++i]);
         if (!line.sheetInputs.empty()) return true;
         error = option + " needs the pictures or folders to tile after the sheet's name";
         return false;
       }},
      {"--columns",
       [&](const std::string& option) {
         if (!number(option, line.columns)) return false;
         // `number` has already refused negatives, so the lower bound is here for 0.
         if (line.columns >= 1 && line.columns <= 64) return true;
         error = option + " takes 1 to 64 columns";
         return false;
       }},
      {"--out", text(&CommandLine::out)},
      {"--script", text(&CommandLine::script)},
      {"--mode", text(&CommandLine::mode)},
      {"--pair", text(&CommandLine::pair)},
      {"--record", text(&CommandLine::record)},
      {"--save-dir", folder(&CommandLine::saveDir)},
      {"--data-dir", folder(&CommandLine::saveDir)},
      {"--mod", text(&CommandLine::mod)},
      {"--data", text(&CommandLine::dataDir)},
      {"--screenshot", text(&CommandLine::screenshot)},
      {"--screen",
       [&](const std::string& option) {
         auto value = next(option);
         if (!value) return false;
         // Checked here so that a misspelt screen is reported instead of falling back to the title
         // when the window opens.
         if (!ScreenNamed(*value)) {
           error = "--screen is title or game, not \"" + *value + "\"";
           return false;
         }
         line.screen = *value;
         return true;
       }},
      {"--adverts",
       [&](const std::string& option) {
         auto value = next(option);
         if (!value) return false;
         if (*value != "simulated") {
           error = "--adverts takes simulated (the only advert provider there is), not \"" + *value + "\"";
           return false;
         }
         line.adverts = true;
         return true;
       }},
      {"--frames", [&](const std::string& option) { return number(option, line.frames); }},
      {"--fullscreen",
       [&](const std::string&) {
         line.fullscreen = true;
         return true;
       }},
      {"--seed",
       [&](const std::string& option) {
         int seed = 0;
         if (!number(option, seed)) return false;
         // The seed is read as an int, which caps it at int's largest value. The cast is sound
         // because `number` refuses negatives: -1 would wrap to a huge seed.
         line.seed = static_cast<std::uint64_t>(seed);
         return true;
       }},
      {"--window",
       [&](const std::string& option) {
         auto value = next(option);
         if (!value) return false;
         const size_t x = value->find('x');
         // The test for a missing x must come first: npos + 1 wraps to 0, and the height would be
         // read from the whole value. For "1280x720" x is 4, giving 1280 and 720.
         if (x == std::string::npos || !utf8::ParseInt(value->substr(0, x), line.windowWidth) ||
             !utf8::ParseInt(value->substr(x + 1), line.windowHeight) || line.windowWidth <= 0 || line.windowHeight <= 0) {
           error = "--window needs a size such as 1280x720, not \"" + *value + "\"";
           return false;
         }
         return true;
       }},
  };
  // `i` stands on the last argument a handler used, so ++i reaches the next option: with "--seed 7
  // --fullscreen" the handler moves it from 0 to 1, and the loop goes on at 2.
  for (; i < args.size(); ++i) {
    auto option = options.find(args[i]);
    // Only whole arguments match, so "--seed=7" is unknown, and so is a stray word that no option
    // took.
    if (option == options.end()) {
      error = "unknown option \"" + args[i] + "\"";
      return std::nullopt;
    }
    if (!option->second(args[i])) return std::nullopt;
  }
  return line;
}

}  // namespace dw
