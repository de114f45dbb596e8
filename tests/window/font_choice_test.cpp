#include "app/window/font_choice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dw {
namespace {

namespace fs = std::filesystem;

// A save folder with a stand-in font file that fontconfig would never choose, so a face naming it
// can only come from the remembered choice.
class FontChoiceTest : public testing::Test {
 public:  // the cases below change the fixture
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(root_);
    WriteFont("a font");
    ::unsetenv("FONTCONFIG_FILE");
  }
  void TearDown() override { fs::remove_all(root_); }
  void WriteFont(const std::string& bytes) { std::ofstream(font_.file, std::ios::binary) << bytes; }
  void Remember(const std::string& text) { ASSERT_TRUE(saves_.Write(kFontChoiceFile, text)); }
  std::optional<FontFace> Choose() {
    std::string error;
    return ChooseChineseFont(saves_, error);
  }

  fs::path root_ = fs::temp_directory_path() / ("dreamward-fontchoice-" + std::to_string(::getpid()));
  DataDir saves_{root_ / "saves"};
  FontFace font_{(root_ / "remembered.ttc").string(), 3};
};

TEST_F(FontChoiceTest, ARememberedChoiceIsUsedWhileItHolds) {
  Remember(FontChoiceText(font_));
  const auto face = Choose();
  ASSERT_TRUE(face);
  EXPECT_EQ(face->file, font_.file);
  EXPECT_EQ(face->index, 3);
}

TEST_F(FontChoiceTest, FontconfigIsAskedAnewWhenTheChoiceNoLongerHolds) {
  const struct {
    const char* name;
    void (*change)(FontChoiceTest&);
  } cases[] = {
      {"the font file changed", [](FontChoiceTest& t) { t.WriteFont("another font, longer"); }},
      {"the font file is gone", [](FontChoiceTest& t) { fs::remove(t.font_.file); }},
      {"another fontconfig set-up", [](FontChoiceTest& t) {
         const fs::path config = t.root_ / "fonts.conf";  // the system's, by another way
         std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>";
         ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
       }},
      {"a damaged record", [](FontChoiceTest& t) { t.Remember(t.font_.file + "\nthree\n"); }},
  };
  for (const auto& c : cases) {
    SetUp();
    Remember(FontChoiceText(font_));
    c.change(*this);
    const auto face = Choose();
    ASSERT_TRUE(face) << c.name << ": fontconfig finds the installed Chinese font";
    EXPECT_NE(face->file, font_.file) << c.name;
    EXPECT_EQ(saves_.Read(kFontChoiceFile), FontChoiceText(*face)) << c.name << ": the new choice is remembered";
    ::unsetenv("FONTCONFIG_FILE");
  }
}

// Without a Chinese font the window must still say which package to install, whatever it chose
// before under another set-up.
TEST_F(FontChoiceTest, WithoutFontsTheRememberedChoiceDoesNotHideTheMissingFont) {
  Remember(FontChoiceText(font_));
  ::setenv("FONTCONFIG_FILE", DREAMWARD_TEST_DIR "/fixtures/no_fonts/fonts.conf", 1);
  std::string error;
  EXPECT_FALSE(ChooseChineseFont(saves_, error));
  ::unsetenv("FONTCONFIG_FILE");
  EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
}

}  // namespace
}  // namespace dw
