/*
 * Runs a game from a text script, one command per line, and answers each with one line of JSON.
 * RunDriver trims the line and hands it to Driver::Run, which finds the handler in a table, lets
 * it act on the game and fill the reply, then settles the game. Problems travel as thrown Failure
 * values and become replies with ok false. A failed command therefore does not stop the script,
 * but it makes the exit status 1.
 */
#include "app/driver.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/fight_state.hpp"
#include "app/window/input.hpp"
#include "app/window/tooltip.hpp"
#include "engine/data_dir.hpp"
#include "engine/json.hpp"
#include "engine/record.hpp"
#include "game/screens/game.hpp"
#include "game/screens/game_screen.hpp"

namespace dw {

namespace {

using Reply = nlohmann::ordered_json;
constexpr double kFrame = 1.0 / 60.0;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An indent of -1 keeps the reply on one line. Bytes that are not valid UTF-8 are replaced,
// because dump would otherwise throw on them.
std::string Dump(const Reply& reply) { return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Thrown by anything that runs below Driver::Run and caught in RunDriver, which puts the message
// into the reply.
struct Failure {
  std::string message;
};

// The words of a command line; `Rest` gives the text after the first n words.
class Words {
 public:
  explicit Words(const std::string& line) : line_(line) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words_.push_back(word);
  }
  size_t size() const { return words_.size(); }
  // A missing argument ends the command here, so handlers can index without checking the count.
  // The message quotes word 0, so the line must hold at least one word.
  const std::string& operator[](size_t i) const {
    if (i >= words_.size()) throw Failure{"\"" + words_[0] + "\" needs more arguments"};
    return words_[i];
  }
  // Works on the original line to keep the spacing inside the rest: for a line of write-save
  // a.json {"x":  1}, Rest(2) steps over two words and returns {"x":  1} with both spaces.
  std::string Rest(size_t n) const {
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
      pos = line_.find_first_not_of(" \t", pos);
      pos = line_.find_first_of(" \t", pos);
      if (pos == std::string::npos) throw Failure{"\"" + words_[0] + "\" needs more arguments"};
    }
    pos = line_.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) throw Failure{"\"" + words_[0] + "\" needs more arguments"};
    return line_.substr(pos);
  }
  // The start is held to the word count, so asking past the end gives an empty list.
  std::vector<std::string> From(size_t n) const { return {words_.begin() + std::min(n, words_.size()), words_.end()}; }

 private:
  std::string line_;
  std::vector<std::string> words_;
};

// The whole word must be used up, so 12x is refused; 1e999 overflows to infinity and is refused as
// well, like nan.
double Number(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value)) throw Failure{"\"" + text + "\" is not a number"};
  return value;
}

// What an argument may be: a script asking for more (a year of waiting, a frame of a minute) has a
// mistake in it, and running it would hang the driver or exhaust the memory.
struct Bounds {
  // Both ends are allowed values.
  double low, high;
  bool whole;
  const char* what;  // the message, followed by the argument
};
constexpr Bounds kWaitSeconds{0, 3600, false, "a wait lasts 0 to 3600 seconds of game time"};
constexpr Bounds kFrameCount{0, 1e6, true, "a number of frames is a whole number from 0 to 1000000"};
constexpr Bounds kFrameSeconds{0, 1, false, "a frame lasts 0 to 1 second"};
constexpr Bounds kCardIndex{0, 1e6, true, "a card is named by its place in the hand from 0"};  // no hand holds more
constexpr Bounds kEnemySlot{0, 2, true, "an enemy slot is 0, 1 or 2"};
// Far beyond any screen, yet every such point is a float.
constexpr Bounds kCoordinate{-1e6, 1e6, false, "a point lies within 1000000 of the middle of the screen"};
// Up to 2^53 a double holds every whole number exactly, so the cast in Seed loses nothing.
constexpr Bounds kSeed{0, 9007199254740992.0, true, "seed needs a whole number from 0 to 2^53"};

// Handlers cast the result to integers or floats, so the range has to be checked here, while it is
// still a double.
double Number(const std::string& text, const Bounds& bounds) {
  const double value = Number(text);
  if (value < bounds.low || value > bounds.high || (bounds.whole && value != std::floor(value)))
    throw Failure{std::string(bounds.what) + ", not \"" + text + "\""};
  return value;
}

// Keeps a reference to the game, which must outlive it. One Driver serves the whole script, and
// RunDriver looks at quit before reading each line.
class Driver {
 public:
  Driver(Game& game, TakeScreenshot screenshot) : game_(game), screenshot_(std::move(screenshot)) {}

  // Settling comes after the handler, and the random source is asked for an error after both, so a
  // draw that went wrong in either fails this command. A handler that throws skips both steps.
  Reply Run(const std::string& line) {
    Words words(line);
    auto command = Commands().find(words[0]);
    if (command == Commands().end()) throw Failure{"unknown command \"" + words[0] + "\""};
    Reply reply = {{"ok", true}};
    command->second(*this, words, reply);
    game_.Settle();
    if (auto error = game_.services.random.TakeError()) throw Failure{*error};
    return reply;
  }
  bool quit = false;

 private:
  using Command = std::function<void(Driver&, const Words&, Reply&)>;

  // Built once, on first use. Each member function is stored as a callable that takes the Driver
  // as its first argument, so a new command needs a handler of the same form and an entry here.
  static const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"open", &Driver::Open},       {"wait", &Driver::Wait},        {"frames", &Driver::Frames},
        {"click", &Driver::Click},     {"press", &Driver::Press},      {"release", &Driver::Release},
        {"drag", &Driver::Drag},       {"play", &Driver::Play},        {"call", &Driver::Call},
        {"get", &Driver::Get},         {"state", &Driver::State},      {"rng", &Driver::Rng},
        {"ad", &Driver::Ad},           {"quit", &Driver::Quit},        {"expect", &Driver::Expect},
        {"expect-state", &Driver::ExpectState}, {"write-save", &Driver::WriteSave},
        {"expect-save", &Driver::ExpectSave}, {"frame", &Driver::OneFrame},
        {"seed", &Driver::Seed},
        {"screenshot", &Driver::Screenshot},
        {"hover", &Driver::Hover},
    };
    return commands;
  }

  // Handlers reach the screen through here, so a command that comes too early gets an error reply
  // instead of following a null pointer.
  DateScreen& Screen() {
    if (!game_.Current()) throw Failure{"no screen is open yet (use \"open title\")"};
    return *game_.Current();
  }

  Node& At(const std::string& path) {
    std::string error;
    Node* node = Screen().Resolve(path, error);
    if (!node) throw Failure{error};
    return *node;
  }

  // The error is taken by reference because callers fill it in the same argument list that yields
  // ok. The body runs after both arguments are evaluated and so sees the text, whichever was
  // evaluated first.
  static void Check(bool ok, const std::string& error) {
    if (!ok) throw Failure{error};
  }

  void Open(const Words& words, Reply&) {
    const auto screen = ScreenNamed(words[1]);
    if (!screen) throw Failure{"open title or open game, not \"" + words[1] + "\""};
    game_.Open(*screen);
  }

  // The screen is asked for first, so that even zero frames fail when none is open.
  void Advance(double frames, double seconds = kFrame) {
    Screen();
    for (long i = 0; i < static_cast<long>(frames); ++i) game_.Frame(seconds);
  }
  // Rounds to the nearest frame, which also absorbs the error of the division: 0.5 seconds is 30
  // frames, 0.01 is 1 and 0.005 is none.
  void Wait(const Words& words, Reply&) { Advance(std::round(Number(words[1], kWaitSeconds) / kFrame)); }
  void Frames(const Words& words, Reply&) { Advance(Number(words[1], kFrameCount)); }

  // "frame S [N]": N frames (1 by default) of S seconds each, as the bot's recorded play steps.
  void OneFrame(const Words& words, Reply&) {
    const double seconds = Number(words[1], kFrameSeconds);
    Advance(words.size() > 2 ? Number(words[2], kFrameCount) : 1, seconds);
  }
  // The name and the screen are checked before the window, so a mistake in a script also shows
  // without one. Having no window is no failure: the reply stays ok and says the picture was
  // skipped, which lets one script run both ways.
  void Screenshot(const Words& words, Reply& reply) {
    if (!DataDir::IsPlainName(words[1])) throw Failure{"a screenshot is named by a plain file name, not \"" + words[1] + "\""};
    Screen();
    if (!screenshot_) {
      reply["skipped"] = "no window";
      return;
    }
    std::string error;
    Check(screenshot_(words[1], error), error);
  }

  void Click(const Words& words, Reply&) {
    std::string error;
    Check(Screen().Click(At(words[1]), error), error);
  }
  void Press(const Words& words, Reply&) {
    std::string error;
    Check(Screen().Press(At(words[1]), error), error);
  }
  void Release(const Words& words, Reply&) {
    std::string error;
    Check(Screen().Release(At(words[1]), error), error);
  }
  void Drag(const Words& words, Reply&) {
    std::string error;
    const Vec2 to{static_cast<float>(Number(words[2], kCoordinate)), static_cast<float>(Number(words[3], kCoordinate))};
    Check(Screen().Drag(At(words[1]), to, error), error);
  }
  // Drags card INDEX of a hand over an enemy slot and releases it there, as the player does.
  void Play(const Words& words, Reply&) {
    // Only a GameScreen has the fight controller used below, so on another kind of screen the cast
    // gives null and the command fails.
    auto* game = dynamic_cast<GameScreen*>(&Screen());
    if (!game) throw Failure{"there is no battle on this screen"};
    const std::string& side = words[1];
    if (side != "Left" && side != "Right") throw Failure{"play Left or play Right, not \"" + side + "\""};
    // The order of the words is side, card, slot: play Left 0 2 puts the first card on slot 2.
    const double slot = Number(words[3], kEnemySlot), index = Number(words[2], kCardIndex);
    std::string error;
    Check(game->FightCon.PlayCard(side, static_cast<size_t>(index), static_cast<int>(slot), error), error);
  }

  // The words after the operation's name are passed on as text; there may be none.
  void Call(const Words& words, Reply&) {
    std::string error;
    Check(Screen().operations.Call(words[1], words.From(2), error), error);
  }

  // The texts are those of the node and its descendants, parents first, leaving out whatever lies
  // under a hidden node; a hidden node itself gives an empty list. The children, by contrast, are
  // named whether shown or not. The result replaces the whole reply in Get, so it has to carry ok
  // itself.
  static Reply Describe(Node& node) {
    Reply texts = Reply::array();
    std::function<void(const Node&)> collect = [&](const Node& n) {
      if (!n.shown) return;
      if (!n.text.empty()) texts.push_back(n.text);
      for (const auto& child : n.Children()) collect(*child);
    };
    collect(node);
    Reply children = Reply::array();
    for (const auto& child : node.Children()) children.push_back(child->name);
    return {{"ok", true},
            {"shown", node.shown},
            {"active", node.Active()},
            {"interactable", node.interactable},
            {"text", node.text},
            {"texts", texts},
            {"picture", node.picture},
            {"children", children},
            {"value", node.value},
            {"triggers", node.TakeTriggers()}};
  }
  void Get(const Words& words, Reply& reply) { reply = Describe(At(words[1])); }

  // The pointer rests over the middle of PATH: the reply names the element that explains what lies
  // there and its tooltip ("" for none); in a window the mouse moves there, and the tooltip shows
  // once it has rested.
  void Hover(const Words& words, Reply& reply) {
    DateScreen& screen = Screen();
    Node& node = At(words[1]);
    if (!node.Active()) throw Failure{words[1] + " is not shown"};
    // The point used is box.x and box.y with no half size added, so it is the middle only because
    // PlaceNode gives a box by its centre.
    const Box box = PlaceNode(node);
    const Node* explained = TipTarget(screen.Root(), {box.x, box.y});
    reply["explains"] = explained ? Reply(screen.PathOf(*explained)) : Reply(nullptr);
    reply["tip"] = explained ? explained->tip() : "";
    MoveMouseTo({box.x, box.y});
  }

  // Joins parts that are already JSON text. If one were malformed, the parse in State or
  // ExpectState would throw, and RunDriver would answer with a bad JSON error.
  std::string StateText() {
    DateScreen& screen = Screen();
    return "{\"ok\":true,\"SaveDate\":" + RecordToJson(screen.Res.SaveDate) +
           ",\"GlobalDate\":" + RecordToJson(screen.Res.GlobalDate) + ",\"Fight\":" + FightStateJson(screen) + "}";
  }
  void State(const Words&, Reply& reply) { reply = Reply::parse(StateText()); }

  void Rng(const Words& words, Reply&) {
    std::vector<double> values;
    // All words are read before any value reaches the random source, so one bad word leaves it as
    // it was.
    for (const auto& word : words.From(1)) values.push_back(Number(word));
    if (values.empty()) throw Failure{"rng needs at least one value"};
    game_.services.random.Script(values);
  }

  // Seeds the game's random source and the next new run, as --seed does at launch.
  void Seed(const Words& words, Reply&) {
    const double seed = Number(words[1], kSeed);
    game_.services.random.Seed(static_cast<std::uint64_t>(seed));
    game_.services.runSeed = static_cast<std::uint64_t>(seed);
  }

  void Ad(const Words& words, Reply&) {
    AdvertService& advert = Screen().Advert;
    if (words[1] != "confirm" && words[1] != "decline") throw Failure{"ad confirm or ad decline"};
    // False from either call means there was no video to answer, and becomes the failure.
    Check(words[1] == "confirm" ? advert.Confirm() : advert.Decline(), "no rewarded video is playing");
  }

  void Quit(const Words&, Reply&) { quit = true; }

  // Test helpers: expect a node's reply member, a state member (a JSON pointer), a save file's start.
  static Reply ParseExpected(const std::string& text) {
    std::string error;
    // Depth is checked before parsing, since comparing and dumping a JSON value recurse into it.
    if (!CheckJsonDepth(text, error)) throw Failure{"the expected value is " + error};
    // With exceptions turned off, bad input gives a discarded value, so the message can quote the
    // text.
    Reply expected = Reply::parse(text, nullptr, false);
    if (expected.is_discarded()) throw Failure{"the expected value is not JSON: " + text};
    return expected;
  }
  // Numbers compare by value, so 1 equals 1.0, but these ordered objects also compare the order of
  // their keys: {"a":1,"b":2} differs from {"b":2,"a":1}.
  static void Compare(const Reply& actual, const Reply& expected, const std::string& what) {
    if (actual != expected) throw Failure{what + " is " + Dump(actual) + ", expected " + Dump(expected)};
  }
  void Expect(const Words& words, Reply&) {
    Reply described = Describe(At(words[1]));
    if (!described.contains(words[2])) throw Failure{"a node has no \"" + words[2] + "\""};
    // The expected value is the rest of the line, so a JSON string in it may contain spaces.
    Compare(described[words[2]], ParseExpected(words.Rest(3)), words[1] + " " + words[2]);
  }
  void ExpectState(const Words& words, Reply&) {
    Reply state = Reply::parse(StateText());
    const nlohmann::ordered_json::json_pointer pointer(words[1]);
    // Must come before the lookup below, which would add a null for a missing member instead of
    // failing. A malformed pointer has already thrown by now, and is answered as bad JSON.
    if (!state.contains(pointer)) throw Failure{"the state has nothing at " + words[1]};
    Compare(state[pointer], ParseExpected(words.Rest(2)), words[1]);
  }
  void WriteSave(const Words& words, Reply&) {
    std::string error;
    // The text is handed over as typed, without being parsed, so a script can also write a damaged
    // save.
    Check(game_.services.saves.Write(words[1], words.Rest(2), &error), error);
  }
  void ExpectSave(const Words& words, Reply&) {
    auto text = game_.services.saves.Read(words[1]);
    if (!text) throw Failure{words[1] + " does not exist"};
    const std::string prefix = words.Rest(2);
    // Searching backwards from position 0 can match only at the start. On a mismatch the message
    // shows 40 characters more than the prefix, for context.
    if (text->rfind(prefix, 0) != 0) throw Failure{words[1] + " starts " + text->substr(0, prefix.size() + 40)};
  }

  Game& game_;
  TakeScreenshot screenshot_;
};

}  // namespace

int RunDriver(Game& game, std::istream& in, std::ostream& out, TakeScreenshot screenshot) {
  Driver driver(game, std::move(screenshot));
  bool allOk = true;
  bool first = true;
  for (std::string line; !driver.quit && std::getline(in, line);) {
    // getline leaves the carriage return of files with Windows line ends, which would otherwise
    // stick to the rest of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (std::exchange(first, false) && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    Reply reply;
    try {
      reply = driver.Run(line.substr(start));
    } catch (const Failure& failure) {
      reply = {{"ok", false}, {"error", failure.message}};
    } catch (const nlohmann::json::exception& error) {
      reply = {{"ok", false}, {"error", std::string("bad JSON: ") + error.what()}};
    }
    // Reads ok from whatever the handler left, so a handler that replaces the reply must set it.
    // This stands outside the try block, so a missing ok would not become an error reply.
    allOk = allOk && reply["ok"].get<bool>();
    // Flushed after each reply, so that a program at the other end of a pipe can read the answer
    // before it sends the next command.
    out << Dump(reply) << "\n" << std::flush;
  }
  return allOk ? 0 : 1;
}

}  // namespace dw
