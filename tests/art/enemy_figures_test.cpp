// Enemies of one body plan (one ghost, one robed courtier, one patient in a gown, one serpent, one
// core) still look apart: each stands, colours and dresses by its own name, so no two of a group
// come out near-identical, and the figure is never lost off its canvas.
#include <gtest/gtest.h>

#include <sstream>

#include "app/art/near_pictures.hpp"
#include "app/art/painter.hpp"
#include "engine/data_files.hpp"
#include "game/content/content.hpp"

namespace dw::art {
namespace {

class EnemyFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ostringstream problems;
    looks_ = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
    ASSERT_EQ(problems.str(), "");
    Content content;
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, errors)) << errors.front();
    listing_ = ListPictures(content);
  }
  // Half the size the game paints it at: the figures are drawn in fractions of the canvas.
  Canvas Paint(const std::string& name) const {
    const ListedPicture* listed = FindListed(listing_, "EnemyPics", name);
    EXPECT_NE(listed, nullptr) << name << " is not listed";
    const Size full = DefaultSize(PictureKind::Enemy);
    return listed ? PaintPicture(*listed, looks_, nullptr, {full.w / 2, full.h / 2}) : Canvas(1, 1);
  }
  Looks looks_;
  std::vector<ListedPicture> listing_;
};

TEST_F(EnemyFigures, OneBodyPlanStillGivesPicturesApart) {
  const std::vector<std::vector<std::string>> groups = {
      {"墓室的阴灵", "往昔之影", "扭曲的回声", "模糊的回忆", "梦中的影子"},
      {"剑常侍", "未做出的选择", "矛常侍", "术常侍", "沉睡常侍"},
      {"游荡的病患", "失控的护工", "崩坏的护工"},
      {"蛇头", "蛇身", "地宫的蛇卫", "青叁"},
      {"内核", "冲击核心", "防御核心", "歼灭核心", "侵入核心", "干扰核心", "禁锢核心"},
  };
  for (const auto& group : groups) {
    std::vector<NamedThumbnail> pictures;
    for (const std::string& name : group) {
      const Canvas canvas = Paint(name);
      const auto rgba = canvas.ToRgba8();
      pictures.push_back({name, MakeThumbnail(rgba.data(), canvas.Width(), canvas.Height(), canvas.Width() * 4)});
    }
    for (const NearPair& pair : NearPairs(pictures))
      ADD_FAILURE() << pair.first << " / " << pair.second << " look alike: colour " << pair.likeness.colour << ", structure " << pair.likeness.structure;
  }
}

// However a figure stands, leans or shrinks, it keeps a body on the canvas and clear corners.
TEST_F(EnemyFigures, EveryStanceKeepsTheFigureOnItsCanvas) {
  for (const ListedPicture& listed : listing_) {
    if (listed.kind != PictureKind::Enemy) continue;
    const Canvas canvas = PaintPicture(listed, looks_, nullptr, {64, 64});
    int covered = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) covered += canvas.AlphaAt(x, y) > 0.9f;
    EXPECT_GT(covered, 64 * 64 / 100) << listed.name << " has almost no body";
    for (int x : {0, 63})
      for (int y : {0, 63}) EXPECT_LT(canvas.AlphaAt(x, y), 0.02f) << listed.name << ": corner " << x << "," << y;
  }
}

}  // namespace
}  // namespace dw::art
