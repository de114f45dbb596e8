// A save that fails just before a screen switch is never lost from sight: the game does not switch
// into a state it could not save (the next screen would read the older files), it stays and says
// so; and a notice still to be read stays up across a switch until the player closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/state/save_and_load.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class SaveFailureTest : public testing_support::GameFixture {
 protected:
  // A file where the save folder belongs: nothing can be written (as root too); the folder's
  // files wait beside it until it comes back.
  void BlockTheFolder() {
    std::filesystem::create_directories(saves_);
    std::filesystem::rename(saves_, Aside());
    std::ofstream(saves_) << "in the way";
  }
  void UnblockTheFolder() {
    std::filesystem::remove(saves_);
    std::filesystem::rename(Aside(), saves_);
  }
  std::filesystem::path Aside() const { return saves_.string() + "-aside"; }
  ScreenId On() { return game_.Current()->Id(); }
  const std::string& NoticeText() { return At("Canvas/Notice/Text").text; }
};

TEST_F(SaveFailureTest, ARunThatCouldNotBeWrittenIsNotEnteredAndThePlayerIsTold) {
  game_.Open(ScreenId::Title);
  Click("Canvas/NewRun");
  Click("Canvas/CharChose/Right/RightChars/梦行");
  Click("Canvas/CharChose/GoOn");
  Click("Canvas/SpeGift/Story");
  BlockTheFolder();
  Click("Canvas/StoryChose/Panel/SickHouse");
  Frame(3.6);
  ASSERT_EQ(On(), ScreenId::Title) << "the game screen would have read no run: the default pair";
  EXPECT_TRUE(At("Canvas/Notice").shown);
  EXPECT_NE(NoticeText().find("进度保存失败"), std::string::npos) << NoticeText();
  EXPECT_NE(NoticeText().find("存档文件夹的路径中有一个同名文件（" + saves_.string() + "）"), std::string::npos) << NoticeText();
  EXPECT_NE(NoticeText().find("画面没有切换"), std::string::npos) << NoticeText();
  EXPECT_TRUE(At("Canvas/StoryChose").shown) << "the choices are still there";

  // Once the folder takes the run, the same control enters it with the chosen pair.
  UnblockTheFolder();
  Click("Canvas/Notice/Close");
  Click("Canvas/StoryChose/Panel/SickHouse");
  Frame(3.6);
  ASSERT_EQ(On(), ScreenId::Game);
  EXPECT_EQ(Con().links.res.SaveDate.Cards.at(1).Name, "梦行");
}

TEST_F(SaveFailureTest, ARunFileKeptAsItWasFoundIsNotPlayedOver) {
  // A folder where the run file belongs: it cannot be read, so it is kept and never written over.
  std::filesystem::create_directories(saves_ / kRunFile / "in-the-way");
  game_.Open(ScreenId::Title);
  Click("Canvas/Notice/Close");
  Click("Canvas/NewRun");
  Click("Canvas/CharChose/GoOn");
  Click("Canvas/SpeGift/Story");
  Click("Canvas/StoryChose/Panel/SickHouse");
  Frame(3.6);
  ASSERT_EQ(On(), ScreenId::Title) << "the run chosen would have been played without a save";
  EXPECT_NE(NoticeText().find("存档文件 SaveDate.json 无法读取"), std::string::npos) << NoticeText();
  EXPECT_TRUE(std::filesystem::is_directory(saves_ / kRunFile / "in-the-way"));
}

TEST_F(SaveFailureTest, NorIsItPlayedUnderASpecialOpening) {
  std::filesystem::create_directories(saves_ / kRunFile / "in-the-way");
  std::ofstream(saves_ / kGlobalFile) << R"({"EndUnLock":"命运的裂隙亦真亦幻就此逝去回归我是你的牢笼"})";
  for (const char* opening : {"SaveAndLoad.isPlayEnd", "SaveAndLoad.isPlayTrueEnd"}) {
    game_.Open(ScreenId::Title);
    Click("Canvas/Notice/Close");
    Call(opening);
    game_.Settle();
    ASSERT_EQ(On(), ScreenId::Title) << opening << ": the opening would have played without a save";
    EXPECT_NE(NoticeText().find("存档文件 SaveDate.json 无法读取"), std::string::npos) << NoticeText();
  }
  std::ifstream global(saves_ / kGlobalFile);
  const std::string kept((std::istreambuf_iterator<char>(global)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept.find("\"isSpecial\":\"我"), std::string::npos) << "no opening is left pending: " << kept;
  EXPECT_EQ(kept.find("\"isSpecial\":\"海"), std::string::npos) << kept;
  EXPECT_TRUE(std::filesystem::is_directory(saves_ / kRunFile / "in-the-way"));
}

TEST_F(SaveFailureTest, TheGameStaysOnAScreenWhoseLastSaveFailed) {
  OpenGame();
  BlockTheFolder();
  Call("SaveAndLoad.Save");
  Call("SaveAndLoad.BackToMain");
  game_.Settle();
  EXPECT_EQ(On(), ScreenId::Game);
  EXPECT_NE(NoticeText().find("画面没有切换"), std::string::npos) << NoticeText();

  UnblockTheFolder();
  Call("SaveAndLoad.Save");  // the next save that succeeds lets the player go
  Call("SaveAndLoad.BackToMain");
  game_.Settle();
  EXPECT_EQ(On(), ScreenId::Title);
}

TEST_F(SaveFailureTest, ARunSettledAfterAFailedSaveLeavesNothingUnsaved) {
  OpenGame();
  BlockTheFolder();
  Call("SaveAndLoad.Save");
  UnblockTheFolder();
  Call("Control.Settlement");
  Call("SaveAndLoad.BackToMain");
  game_.Settle();
  EXPECT_EQ(On(), ScreenId::Title) << NoticeText();
}

TEST_F(SaveFailureTest, ANoticeStaysUpAcrossASwitchUntilItIsClosed) {
  OpenGame();
  game_.Current()->Notify("这一轮没能记进往昔梦境。");
  Call("SaveAndLoad.BackToMain");
  game_.Settle();
  ASSERT_EQ(On(), ScreenId::Title);
  EXPECT_TRUE(At("Canvas/Notice").shown);
  EXPECT_EQ(NoticeText(), "这一轮没能记进往昔梦境。");

  Click("Canvas/Notice/Close");
  Call("SaveAndLoad.LoadGame");
  game_.Settle();
  EXPECT_FALSE(At("Canvas/Notice").shown);
}

}  // namespace
}  // namespace dw
