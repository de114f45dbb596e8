// The title offers to continue only a run it can read: a run file that is there but cannot be read
// is told of on the title, kept as it is, and "继续" stays off, so no new run starts over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state/save_and_load.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/unreadable_file.hpp"

namespace dw {
namespace {

class ContinueOfferTest : public testing_support::GameFixture,
                          public ::testing::WithParamInterface<testing_support::UnreadableFile> {};

TEST_P(ContinueOfferTest, AnUnreadableRunIsNotOfferedAndIsKept) {
  std::filesystem::create_directories(saves_);
  GetParam().make(saves_ / kRunFile);
  game_.Open(ScreenId::Title);
  EXPECT_FALSE(At("Canvas/LoadGame").interactable);
  EXPECT_TRUE(At("Canvas/Notice").shown);
  EXPECT_NE(At("Canvas/Notice/Text").text.find(std::string("存档文件 ") + kRunFile + " 无法读取"), std::string::npos)
      << At("Canvas/Notice/Text").text;
  OpenGame();  // as a new run or the death screen's reload would
  EXPECT_TRUE(GetParam().untouched(saves_ / kRunFile));
}

INSTANTIATE_TEST_SUITE_P(Files, ContinueOfferTest, ::testing::ValuesIn(testing_support::kUnreadableFiles),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace dw
