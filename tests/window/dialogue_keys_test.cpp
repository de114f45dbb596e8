// The dialogue's backlog in the window: L opens and closes it over a dialogue, the wheel turned up
// opens it and then scrolls it, and neither does anything without a dialogue on show.
#include "app/window/dialogue_keys.hpp"

#include <gtest/gtest.h>

#include "tests/dialogue/dialogue_fixture.hpp"
#include "tests/support/key_event.hpp"

namespace dw {
namespace {

// Feeds hand-made SDL events straight to the key and wheel handlers, then reads whether the
// backlog is open and which line is being typed. OpenTalk stops on the second of three lines, so
// an event that wrongly moved the dialogue on would show up as a line other than 二.
class DialogueKeysTest : public testing_support::DialogueFixture {
 protected:
  bool Key(SDL_Scancode code) { return HandleDialogueKey(testing_support::KeyDown(code), Screen()); }
  // The cast cuts 0.25 to 0 in y, so a small turn reaches the handler only through preciseY.
  void Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_MouseWheelEvent wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.preciseY = y;
    wheel.y = static_cast<Sint32>(y);
    wheel.direction = direction;
    HandleDialogueWheel(wheel, Screen());
  }
  bool LogOpen() { return Dia().Log.IsOpen(); }
  void OpenTalk() {
    AddDia("闲谈", {Line("一"), Line("二", "喰莺"), Line("三")});
    Con().SwitchToDia("闲谈");
    Call("Control.DiaNext");
  }
};

TEST_F(DialogueKeysTest, LOpensAndClosesTheBacklogOverADialogue) {
  OpenTalk();
  EXPECT_TRUE(Key(SDL_SCANCODE_L));
  EXPECT_TRUE(LogOpen());
  EXPECT_TRUE(Key(SDL_SCANCODE_L));
  EXPECT_FALSE(LogOpen());
  EXPECT_FALSE(Key(SDL_SCANCODE_K));
  EXPECT_EQ(Typing(), "二") << "the keys never move the dialogue on";
}

TEST_F(DialogueKeysTest, TheWheelUpOpensTheBacklogAndDownDoesNot) {
  struct Case {
    float y;
    Uint32 direction;
    bool opens;
  };
  for (const Case& test : {Case{1, SDL_MOUSEWHEEL_NORMAL, true}, Case{-1, SDL_MOUSEWHEEL_NORMAL, false},
                           Case{-1, SDL_MOUSEWHEEL_FLIPPED, true}, Case{0.25f, SDL_MOUSEWHEEL_NORMAL, true}}) {
    SCOPED_TRACE(test.y);
    OpenTalk();
    // Closes a backlog left open by the case before, which would otherwise pass for this one's
    // result.
    Call("DiaLog.Close");
    Wheel(test.y, test.direction);
    EXPECT_EQ(LogOpen(), test.opens);
    EXPECT_EQ(Typing(), "二");
  }
}

TEST_F(DialogueKeysTest, WithoutADialogueOnShowTheKeyAndTheWheelDoNothing) {
  OpenTalk();
  // The talk has begun and only its panel is hidden, so the handlers must go by what is on show.
  Call("UI.Hide Canvas/DiaPanel");
  EXPECT_FALSE(Key(SDL_SCANCODE_L));
  Wheel(1);
  EXPECT_FALSE(LogOpen());
}

}  // namespace
}  // namespace dw
