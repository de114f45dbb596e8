// The character selection: the pair the run starts with, the lock panel and its two ways to unlock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data_dir.hpp"
#include "game/screens/title_screen.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

using Deck = std::vector<std::string>;

// Locked for as long as their names are missing from isLockChar, which, despite its name, lists
// the characters that have been unlocked.
const char* const kLockable[] = {"青蛇", "时空", "朽坏"};
const char* const kFree[] = {"狂想", "太阳", "梦行"};

// Drives the selection on the title screen through clicks on its nodes, and reads the results from
// the controller, the registry and the save file.
class CharChoseTest : public testing_support::GameFixture {
 protected:
  // Opens the title screen over a cross-run record, lets its first frame pass and opens the selection.
  CharChoseCon& Open(int fatePoints = 0, const std::string& unlocked = "") {
    GlobalDate global;
    global.FatePoint = fatePoints;
    global.isLockChar = unlocked;
    // Has to be written before the title screen opens, because that is when the record is taken
    // in.
    WriteSave(kGlobalFile, global);
    game_.Open(ScreenId::Title);
    Frame(1.0 / 60);
    Click("Canvas/NewRun");
    // Belongs to the title screen that is current now, so a test that opens again must take the
    // new reference.
    return Title().CharChoseCon;
  }
  // The cast is unchecked: valid only while the title screen is the current one.
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
  CharChoseCon& Chars() { return Title().CharChoseCon; }
  GlobalDate& Global() { return Title().Res.GlobalDate; }
  Node& Button(const char* side, const std::string& name) {
    return *(std::string(side) == "Left" ? Chars().LeftChars : Chars().RightChars)->Find(name);
  }
  // Goes through the fixture's Click, which fails the test if the button is hidden or disabled.
  void ChoseLeft(const std::string& name) { Click("Canvas/CharChose/Left/LeftChars/" + name); }
  void ChoseRight(const std::string& name) { Click("Canvas/CharChose/Right/RightChars/" + name); }
  // The lock mark is found by position, as the button's third child.
  bool LockMarkShown(const char* side, const std::string& name) { return Button(side, name).Child(2)->shown; }
  std::string GlobalFile() { return game_.services.saves.Read(kGlobalFile).value_or(""); }
};

TEST_F(CharChoseTest, OpensOnThePairOfThePreparedRun) {
  CharChoseCon& chars = Open();
  // Copies, so the deck checks at the end compare what the selection opened with.
  const CardList left = chars.LeftCards(), right = chars.RightCards();
  EXPECT_EQ(left.Name, "狂想");
  EXPECT_EQ(right.Name, "太阳");
  EXPECT_EQ(chars.LeftName->text, "狂想");
  EXPECT_EQ(chars.RightName->text, "太阳");
  EXPECT_EQ(chars.LeftDes->text, FindCharacter("狂想")->LeftDes);
  EXPECT_EQ(chars.RightDes->text, FindCharacter("太阳")->RightDes);
  EXPECT_EQ(chars.LeftPic->pictureList, "CardPics");
  EXPECT_EQ(chars.LeftPic->picture, Title().Res.CardPics.Find("s_003"));
  EXPECT_EQ(chars.RightPic->picture, Title().Res.CardPics.Find("Fire_5"));
  for (const char* side : {"Left", "Right"}) {
    for (const Character& character : Characters()) {
      // Both members of the pair are disabled on both sides, so "太阳" cannot be pressed on the left
      // although it was chosen on the right.
      const bool current = character.Name == "狂想" || character.Name == "太阳";
      EXPECT_EQ(Button(side, character.Name).interactable, !current) << side << " " << character.Name;
    }
  }
  // The decks are the prepared run's, untouched.
  EXPECT_EQ(left.AllCard, (Deck{"喃喃", "喃喃", "懊悔", "扭曲壁障"}));
  EXPECT_EQ(right.AllCard, (Deck{"火墙", "火墙", "阳炎猛击", "日珥"}));
}

TEST_F(CharChoseTest, ALockedCharacterOpensTheLockPanelAndChangesNothing) {
  CharChoseCon& chars = Open(37);
  for (const char* side : {"Left", "Right"}) {
    for (const char* name : kLockable) EXPECT_TRUE(LockMarkShown(side, name)) << side << " " << name;
    for (const char* name : kFree) EXPECT_FALSE(LockMarkShown(side, name)) << side << " " << name;
  }
  // Makes the deck differ from the character's starting deck. A refused choice that still dealt
  // the deck again would be noticed.
  chars.LeftCards().AllCard.push_back("火墙");  // gained earlier
  const CardList before = chars.LeftCards();
  ChoseLeft("时空");
  EXPECT_TRUE(chars.LockPanel->shown);
  EXPECT_EQ(chars.LockName->text, "时空");
  EXPECT_EQ(chars.LockDes->text, FindCharacter("时空")->LeftDes);
  // The 37 is the amount given to Open. The price here is 100, and the lines are parted by a bare
  // line feed, unlike the mode panels' text.
  EXPECT_EQ(At("Canvas/CharChose/LockPanel/Box/CostTip/Text").text, "命运点数\n需要[100]\n当前[37]");
  EXPECT_EQ(chars.LeftCards(), before);
  EXPECT_EQ(chars.LeftName->text, "狂想");
  EXPECT_EQ(chars.LeftDes->text, FindCharacter("狂想")->LeftDes);
  EXPECT_EQ(chars.LeftPic->picture, Title().Res.CardPics.Find("s_003"));
  EXPECT_TRUE(Button("Right", "时空").interactable) << "not chosen: still pressable";
}

TEST_F(CharChoseTest, FatePointsUnlockOnlyWhenTheyPay) {
  struct Case {
    int points;
    int left;
    bool unlocked;
  };
  // Above, at and just below the price of 100: 150 leaves 50, 100 leaves 0, and 99 is kept with
  // the panel still open.
  for (const Case& c : {Case{150, 50, true}, Case{100, 0, true}, Case{99, 99, false}}) {
    CharChoseCon& chars = Open(c.points);
    ChoseLeft("时空");
    Click("Canvas/CharChose/LockPanel/Box/UnlockPoint");
    EXPECT_EQ(Global().FatePoint, c.left) << c.points;
    EXPECT_EQ(Global().isLockChar, c.unlocked ? "时空" : "") << c.points;
    EXPECT_EQ(chars.LockPanel->shown, !c.unlocked) << c.points;
    for (const char* side : {"Left", "Right"}) {
      EXPECT_EQ(LockMarkShown(side, "时空"), !c.unlocked) << c.points << " " << side;
      // Paying for one character must leave the mark of another in place.
      EXPECT_TRUE(LockMarkShown(side, "青蛇")) << c.points << " " << side;
    }
    EXPECT_EQ(chars.LeftName->text, "狂想") << "unlocking does not choose";
    if (!c.unlocked) continue;
    // The same press that opened the lock panel before now chooses the character and deals its
    // deck.
    ChoseLeft("时空");
    EXPECT_EQ(chars.LeftCards().AllCard, (Deck{"强化波动", "涟漪", "时空冲击", "预支"}));
  }
}

TEST_F(CharChoseTest, UnlocksAreFoundAnywhereInTheUnlockedNames) {
  // Two names joined without a separator. The second one is found only by searching the whole
  // text.
  CharChoseCon& chars = Open(0, "青蛇朽坏");
  for (const char* side : {"Left", "Right"}) {
    EXPECT_FALSE(LockMarkShown(side, "青蛇")) << side;
    EXPECT_FALSE(LockMarkShown(side, "朽坏")) << side;
    EXPECT_TRUE(LockMarkShown(side, "时空")) << side;
  }
  ChoseLeft("青蛇");
  ChoseRight("朽坏");
  EXPECT_FALSE(chars.LockPanel->shown);
  EXPECT_EQ(chars.LeftCards(), (CardList{"青蛇", {"毒液注入", "毒牙撕咬", "鳞显", "毒液注入"}}));
  EXPECT_EQ(chars.RightCards(), (CardList{"朽坏", {"生命操纵", "血肉装甲", "溃烂", "抽脊为剑"}}));
  // A locked choice after a successful one: the panel opens and the right side keeps "朽坏".
  ChoseRight("时空");
  EXPECT_TRUE(chars.LockPanel->shown);
  EXPECT_EQ(chars.RightName->text, "朽坏");
}

TEST_F(CharChoseTest, AChoiceReplacesTheWholeDeckOfItsSideOnly) {
  CharChoseCon& chars = Open();
  // Six cards, more than a starting deck holds. Choosing away and back must give the four starting
  // cards and not bring these back.
  chars.LeftCards().AllCard = {"喃喃", "火墙", "癫狂", "懊悔", "扭曲壁障", "喃喃"};
  const CardList right = chars.RightCards();
  ChoseLeft("梦行");
  EXPECT_EQ(chars.LeftCards(), (CardList{"梦行", {"沉眠之歌", "精神入侵", "灵魂出窍", "杀戮之梦"}}));
  EXPECT_EQ(chars.LeftDes->text, FindCharacter("梦行")->LeftDes);
  ChoseLeft("狂想");
  EXPECT_EQ(chars.LeftCards(), (CardList{"狂想", {"喃喃", "喃喃", "懊悔", "扭曲壁障"}}));
  EXPECT_EQ(chars.RightCards(), right);
  // The right side has its own text for the same character.
  ChoseRight("梦行");
  EXPECT_EQ(chars.RightDes->text, FindCharacter("梦行")->RightDes);
  // Shows that the two texts really differ. Without it, the check above would also pass if the
  // left text were used.
  EXPECT_NE(chars.RightDes->text, FindCharacter("梦行")->LeftDes);
  // A name that is no character changes nothing.
  const CardList left = chars.LeftCards();
  std::string error;
  // Called through the table with the name after a space, since no button carries it. The call
  // itself succeeds, and an unknown name simply has no effect.
  ASSERT_TRUE(Title().operations.Call("CharChoseCon.ChoseLeftChar 路人", error)) << error;
  EXPECT_EQ(chars.LeftCards(), left);
  EXPECT_EQ(chars.LeftName->text, "狂想");
}

TEST_F(CharChoseTest, TheChosenCharactersCannotBeChosenOnEitherSide) {
  Open();
  ChoseRight("梦行");
  // Replacing "太阳" on the right frees it for both sides, which is what lets the left take it next.
  EXPECT_TRUE(Button("Left", "太阳").interactable);
  ChoseLeft("太阳");
  for (const char* side : {"Left", "Right"}) {
    EXPECT_FALSE(Button(side, "太阳").interactable) << side;
    EXPECT_FALSE(Button(side, "梦行").interactable) << side;
    EXPECT_TRUE(Button(side, "狂想").interactable) << side;
  }
  std::string error;
  // Asks the screen directly, because the fixture's Click would count the expected refusal as a
  // failure.
  EXPECT_FALSE(Title().Click(Button("Right", "太阳"), error));
  ChoseLeft("狂想");
  for (const char* side : {"Left", "Right"}) {
    EXPECT_TRUE(Button(side, "太阳").interactable) << side;
    EXPECT_FALSE(Button(side, "狂想").interactable) << side;
  }
}

TEST_F(CharChoseTest, AWatchedAdvertUnlocksThroughTheRewardPanel) {
  CharChoseCon& chars = Open(20);
  ChoseRight("朽坏");
  Click("Canvas/CharChose/LockPanel/Box/UnlockAD");
  EXPECT_TRUE(Title().Advert.Playing());
  EXPECT_EQ(Title().Reward.WhichReward, "解锁角色");
  ASSERT_TRUE(Title().Advert.Confirm());
  EXPECT_EQ(Global().isLockChar, "") << "paid only when the reward is taken";
  Click("Canvas/RewardTrue/Box/Confirm");
  EXPECT_EQ(Global().isLockChar, "朽坏");
  // The advert route costs nothing: the 20 points stay, though they would not have paid the price
  // of 100.
  EXPECT_EQ(Global().FatePoint, 20);
  EXPECT_FALSE(chars.LockPanel->shown);
  EXPECT_FALSE(LockMarkShown("Left", "朽坏"));
  EXPECT_FALSE(LockMarkShown("Right", "朽坏"));
  // Unlocking does not choose, so the right side still shows the character it opened with.
  EXPECT_EQ(chars.RightName->text, "太阳");
  EXPECT_NE(GlobalFile().find("\"isLockChar\":\"朽坏\""), std::string::npos) << "written at once";
}

TEST_F(CharChoseTest, AClosedAdvertUnlocksNothingLater) {
  CharChoseCon& chars = Open();
  ChoseLeft("青蛇");
  Click("Canvas/CharChose/LockPanel/Box/UnlockAD");
  ASSERT_TRUE(Title().Advert.Decline());
  // The pending reward is dropped with the advert, so the panel has no character left to unlock.
  EXPECT_EQ(Title().Reward.WhichReward, "");
  EXPECT_TRUE(chars.LockPanel->shown);
  // The reward panel paying something else afterwards leaves the character locked.
  Title().Reward.FateGive = 30;
  Title().Reward.Chose();
  // Choose pays the 30 points set above and nothing more, as no unlock was pending.
  EXPECT_EQ(Global().isLockChar, "");
  EXPECT_EQ(Global().FatePoint, 30);
  EXPECT_TRUE(LockMarkShown("Left", "青蛇"));
}

TEST_F(CharChoseTest, ARunRecordWithoutBothDecksGetsThem) {
  CharChoseCon& chars = Open();
  // Emptied after the selection opened, so the next choice is what has to bring the decks back.
  Title().Res.SaveDate.Cards.clear();
  Click("Canvas/CharChose/Left/LeftChars/梦行");
  // Counted before the test calls LeftCards or RightCards, so the click alone accounts for both
  // decks. The side that was not chosen gets an empty one.
  ASSERT_EQ(Title().Res.SaveDate.Cards.size(), 2u);
  EXPECT_EQ(chars.LeftCards().Name, "梦行");
  EXPECT_EQ(chars.RightCards().AllCard, Deck{});
}

}  // namespace
}  // namespace dw
