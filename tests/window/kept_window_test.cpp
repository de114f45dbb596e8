// The real executable opens its window (SDL's dummy video driver, no display needed) as the save
// folder keeps it, unless the command line asks otherwise; a screenshot run leaves it alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/window/window_settings.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

class KeptWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "saves");
    std::ofstream(dir_ / "shot.txt") << "screenshot shot\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Keep(const std::string& text) { std::ofstream(dir_ / "saves" / kWindowSettingsFile) << text; }
  std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Kept() { return Text(dir_ / "saves" / kWindowSettingsFile); }
  // Launches the window for two frames; the script's screenshot shows the size it opened at.
  void Launch(const std::string& arguments) {
    const std::string command = "cd '" + dir_.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                DREAMWARD_EXE + "' --save-dir saves --frames 2 " + arguments + " >/dev/null 2>errors.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // The width and height of a PNG, from its header.
  WindowSize ShotSize(const char* file) {
    std::ifstream in(dir_ / file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto number = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {number(16), number(20)};
  }

  fs::path dir_ = fs::temp_directory_path() / ("dreamward-keptwindow-" + std::to_string(::getpid()));
};

TEST_F(KeptWindowTest, TheWindowOpensAsKeptTheCommandLineGoesOverItAndAScreenshotLeavesItAlone) {
  Launch("--script shot.txt");
  const WindowSize fallback = ShotSize("shot.png");
  EXPECT_FALSE(fs::exists(dir_ / "saves" / kWindowSettingsFile));  // how it opened is not the player's choice

  const std::string kept = R"({"Fullscreen":false,"Width":800,"Height":600})";
  Keep(kept);
  Launch("--script shot.txt");
  EXPECT_EQ(ShotSize("shot.png"), (WindowSize{800, 600}));
  Launch("--script shot.txt --window 640x360");
  EXPECT_EQ(ShotSize("shot.png"), (WindowSize{640, 360}));
  Launch("--screenshot last.png");
  EXPECT_EQ(ShotSize("last.png"), (WindowSize{1920, 1080}));
  EXPECT_EQ(Kept(), kept);
  EXPECT_EQ(Text(dir_ / "errors.txt").find("Window.json"), std::string::npos);

  Keep(R"({"Fullscreen":false,"Width":-5,"Height":600})");
  Launch("--script shot.txt");
  EXPECT_EQ(ShotSize("shot.png"), fallback);
  const std::string errors = Text(dir_ / "errors.txt");
  EXPECT_NE(errors.find("dreamward: Window.json keeps a window of -5x600"), std::string::npos) << errors;
}

}  // namespace
}  // namespace dw
