// The text size: how large a text is drawn at each step, and that at the largest step no text of
// the game's screens and templates is drawn below 14 pixels in a 1024×768 window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/window/shapes.hpp"
#include "app/window/text_drawing.hpp"
#include "engine/json.hpp"
#include "engine/placement.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

float OutputScale(int w, int h) {
  return std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
}

TEST(TextPixelSizesTest, ATextStartsAtItsScaledSizeAndShrinksToFitNoFurtherThanTheFloorAllows) {
  struct Case {
    const char* what;
    float fontSize, scale, textScale;
    int first, last;
  };
  const Case cases[] = {
      {"the layout's size on the canvas", 30, 1, 1, 30, 18},
      {"half the canvas", 30, 0.5f, 1, 15, 9},
      {"larger texts", 30, 1, 1.5f, 45, 18},
      {"a small text in a small window at 100% may shrink a lot", 17, 0.5333f, 1, 9, 5},
      {"at 175% none goes below 14 px", 17, 0.5333f, 1.75f, 16, 14},
      {"a text smaller than the floor is drawn at it", 10, 0.5333f, 1.75f, 14, 14},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::vector<int> sizes = TextPixelSizes(test.fontSize, test.scale, test.textScale);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), test.first);
    EXPECT_EQ(sizes.back(), test.last);
    EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend())) << "largest first";
    EXPECT_EQ(std::adjacent_find(sizes.begin(), sizes.end()), sizes.end()) << "no size tried twice";
  }
}

class SmallestTextTest : public testing_support::GameFixture {};

// Every text node under `root` (hidden ones too: they show at some point).
void Texts(const Node& root, const std::string& where, std::vector<std::pair<std::string, float>>& found) {
  if (root.type == "text" || !root.text.empty()) found.emplace_back(where + "/" + root.name, root.fontSize);
  for (const auto& child : root.Children()) Texts(*child, where + "/" + root.name, found);
}

// Every "fontSize" of a layout file.
void FontSizes(const std::filesystem::path& file, std::vector<std::pair<std::string, float>>& found) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json json;
  std::string error;
  ASSERT_TRUE(ParseJson(text, json, error)) << file << ": " << error;
  auto walk = [&](auto& self, const Json& value) -> void {
    if (value.is_object() && value.contains("fontSize"))
      found.emplace_back(file.filename().string() + ": " + value.value("name", std::string()), value["fontSize"].get<float>());
    if (value.is_structured())
      for (const Json& child : value) self(self, child);
  };
  walk(walk, json);
}

TEST_F(SmallestTextTest, AtTheLargestTextSizeNoTextIsBelowFourteenPixelsIn1024x768) {
  const float scale = OutputScale(1024, 768);
  const float largest = static_cast<float>(kMaxTextScale) / 100;
  std::vector<std::pair<std::string, float>> texts;
  // The screens as built (with what their controllers add and set), and every layout file.
  for (const ScreenId id : {ScreenId::Title, ScreenId::Game}) {
    game_.Open(id);
    Texts(game_.Current()->Root(), LayoutOf(id), texts);
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(std::filesystem::path(DREAMWARD_DATA_DIR) / "layouts"))
    if (file.path().extension() == ".json") FontSizes(file.path(), texts);
  ASSERT_GT(texts.size(), 100u);
  float smallestFont = 1000;
  for (const auto& [where, fontSize] : texts) {
    smallestFont = std::min(smallestFont, fontSize);
    const std::vector<int> sizes = TextPixelSizes(fontSize, scale, largest);
    EXPECT_GE(sizes.back(), 14) << where << " at " << fontSize;
  }
  // At the layouts' own size the smallest of them would be drawn below it, even before shrinking.
  EXPECT_LT(TextPixelSizes(smallestFont, scale, 1).front(), 14);
}

}  // namespace
}  // namespace dw
