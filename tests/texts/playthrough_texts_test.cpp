// What the player sees through a whole recorded play-through is free of internal forms: each
// recorded run replays headless, and at each point where it takes a screenshot every text the
// screen shows is read through the driver ("get Canvas") and checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/headless_replies.hpp"
#include "tests/support/test_folder.hpp"
#include "tests/texts/internal_forms.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::ShownText;

const fs::path kPlaythroughs = fs::path(DREAMWARD_TEST_DIR) / "playthrough";

// The recorded play-throughs: a script, or a folder of launches played in order.
std::vector<std::string> Playthroughs() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kPlaythroughs))
    if (entry.is_directory() || entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<fs::path> Launches(const std::string& name) {
  const fs::path folder = kPlaythroughs / name;
  if (!fs::is_directory(folder)) return {kPlaythroughs / (name + ".txt")};
  std::vector<fs::path> launches;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") launches.push_back(entry.path());
  std::sort(launches.begin(), launches.end());
  return launches;
}

// The launch's script with a read of the whole screen after each screenshot; the names of the
// screenshots in order; whether it plays with the simulated advert provider.
struct Replay {
  std::string script;
  std::vector<std::string> shots;
  bool adverts = false;
};
Replay WithScreenReads(const fs::path& launch) {
  Replay replay;
  std::ifstream in(launch);
  for (std::string line; std::getline(in, line);) {
    replay.script += line + "\n";
    if (line == "# adverts: simulated") replay.adverts = true;
    if (line.rfind("screenshot ", 0) == 0) {
      replay.shots.push_back(line.substr(11));
      replay.script += "get Canvas\n";
    }
  }
  return replay;
}

std::vector<std::string> Replies(const fs::path& folder, const Replay& replay) {
  return testing_support::HeadlessReplies(folder, replay.script,
                                          replay.adverts ? "--adverts simulated 2>/dev/null" : "2>/dev/null");
}

class PlaythroughTexts : public testing::TestWithParam<std::string> {};

TEST_P(PlaythroughTexts, NoScreenShowsAnInternalForm) {
  const testing_support::TestFolder folder("dreamward-playthrough-texts");
  std::vector<ShownText> texts;
  size_t reads = 0, shots = 0;
  for (const fs::path& launch : Launches(GetParam())) {
    const Replay replay = WithScreenReads(launch);
    shots += replay.shots.size();
    size_t shot = 0;
    for (const std::string& reply : Replies(folder.Path(), replay)) {
      const nlohmann::json read = nlohmann::json::parse(reply, nullptr, false);
      if (!read.is_object() || !read.contains("texts")) continue;
      const std::string where =
          launch.filename().string() + " at " + (shot < replay.shots.size() ? replay.shots[shot] : std::string("?"));
      ++shot;
      ++reads;
      for (const auto& text : read["texts"])
        if (text.is_string()) texts.push_back({where, text.get<std::string>()});
    }
  }
  ASSERT_GT(shots, 0u) << "the play-through takes no screenshots";
  ASSERT_EQ(reads, shots) << "the screen was not read at every screenshot";
  std::string faults;
  for (const std::string& fault : testing_support::TextFaults(texts)) faults += fault + "\n";
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Recorded, PlaythroughTexts, testing::ValuesIn(Playthroughs()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace dw
