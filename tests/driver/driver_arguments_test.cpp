// The headless driver refuses arguments out of any sensible range with a message, instead of
// hanging, exhausting the memory or quietly doing nothing; and it reads a script saved with a
// byte-order mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_replies.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

using testing_support::TestFolder;

// The executable's reply to each line of `script`, run headless.
std::vector<std::string> Replies(const TestFolder& folder, const std::string& script) {
  return testing_support::HeadlessReplies(folder.Path(), script);
}

// `error` goes into the JSON as it stands, so callers must escape quotes and backslashes in it
// themselves.
std::string Refused(const std::string& error) { return R"({"ok":false,"error":")" + error + "\"}"; }
// The reply refusing `argument` as out of the bounds `what` states.
std::string Refused(const std::string& what, const std::string& argument) {
  // The argument is quoted inside a JSON string, hence the escaped quotes: "wait -1" is answered
  // with an error ending in , not \"-1\".
  return Refused(what + ", not \\\"" + argument + "\\\"");
}
// nan and inf get this reply instead of a range message: they are turned down as numbers before
// any bound is compared.
std::string NotANumber(const std::string& argument) { return Refused("\\\"" + argument + "\\\" is not a number"); }

TEST(DriverArguments, OutOfRangeArgumentsAreRefusedWithAMessage) {
  struct Case {
    const char* command;
    std::string reply;
  };
  const std::string ok = R"({"ok":true})";
  const std::string wait = "a wait lasts 0 to 3600 seconds of game time";
  const std::string frames = "a number of frames is a whole number from 0 to 1000000";
  const std::string frame = "a frame lasts 0 to 1 second";
  // The table tries 1e300 and -1e39 against this bound. Both fit a double but exceed a float,
  // whose largest value is about 3.4e38.
  const std::string point = "a point lies within 1000000 of the middle of the screen";
  // Up to 2^53 a double holds each whole number exactly; beyond it neighbouring numbers start to
  // merge.
  const std::string seed = "seed needs a whole number from 0 to 2^53";
  const std::string card = "a card is named by its place in the hand from 0";
  const std::string slot = "an enemy slot is 0, 1 or 2";
  // The commands run as one script in one process, so their order matters: the story panel is
  // shown before a button in it is clicked, and the fight is entered before cards are played.
  // Where a command takes two numbers, one is valid and the other is at fault, which shows which
  // bound was applied: "frame 0.016 1e12" is refused for its count, not its length.
  const std::vector<Case> cases = {
      {"open title", ok},
      {"wait 0.05", ok},
      {"wait 1e9", Refused(wait, "1e9")},
      {"wait 1e300", Refused(wait, "1e300")},
      {"wait -1", Refused(wait, "-1")},
      {"wait nan", NotANumber("nan")},
      {"wait inf", NotANumber("inf")},
      {"frames 2", ok},
      {"frames 1e12", Refused(frames, "1e12")},
      {"frames 1.5", Refused(frames, "1.5")},
      {"frames -3", Refused(frames, "-3")},
      {"frame 0.5 2", ok},
      {"frame 1e300", Refused(frame, "1e300")},
      {"frame 2", Refused(frame, "2")},
      {"frame -0.1", Refused(frame, "-0.1")},
      {"frame 0.016 1e12", Refused(frames, "1e12")},
      {"frame 0.016 -1", Refused(frames, "-1")},
      {"seed 7", ok},
      {"seed -1", Refused(seed, "-1")},
      {"seed 1e300", Refused(seed, "1e300")},
      {"seed 0.5", Refused(seed, "0.5")},
      {"drag Canvas 1e300 0", Refused(point, "1e300")},
      {"drag Canvas 0 -1e39", Refused(point, "-1e39")},
      {"call UI.Show Canvas/StoryChose", ok},
      {"click Canvas/StoryChose/Panel/SickHouse", ok},
      {"wait 3.6", ok},
      {"call Control.EnterFight 1/失控的护工/1", ok},
      {"play Right 0 1e300", Refused(slot, "1e300")},
      {"play Right 0 -1", Refused(slot, "-1")},
      {"play Right 1e300 1", Refused(card, "1e300")},
      {"play Right 0.5 1", Refused(card, "0.5")},
      {"play Right nan 1", NotANumber("nan")},
  };
  std::string script;
  for (const Case& c : cases) script += std::string(c.command) + "\n";
  const TestFolder folder("dreamward-driver");
  const std::vector<std::string> replies = Replies(folder, script);
  // Replies are matched to commands by position, so a lost or extra reply must stop the test
  // before the comparison.
  ASSERT_EQ(replies.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(replies[i], cases[i].reply) << cases[i].command;
}

TEST(DriverArguments, AScriptMayStartWithAByteOrderMark) {
  const TestFolder folder("dreamward-driver");
  // The three bytes of the mark must not become part of the first command, nor earn a reply of
  // their own. The escape \xBF ends here because "o" is no hex digit; a command starting with a
  // letter from a to f would be swallowed into it.
  EXPECT_EQ(Replies(folder, "\xEF\xBB\xBFopen title\nframes 1\n"),
            (std::vector<std::string>{R"({"ok":true})", R"({"ok":true})"}));
}

TEST(DriverArguments, AnExpectedValueNestedTooDeepIsRefused) {
  const TestFolder folder("dreamward-driver");
  // At 100000 levels a parser that recurses without a limit could overflow its stack. The refusal
  // comes at the 257th bracket, which is column 257 because columns are counted within the value
  // and not within the command line.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(Replies(folder, "open title\nexpect Canvas children " + deep + "\n"),
            (std::vector<std::string>{R"({"ok":true})",
                                      Refused("the expected value is nested deeper than 256 levels at line 1, column 257")}));
}

}  // namespace
}  // namespace dw
