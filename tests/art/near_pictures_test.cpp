// How alike two painted pictures look, and the painted folders held to their limits: each folder may
// hold at most its ceiling of near-identical pairs (lowered as the art improves) and aims at its
// target. A character's pool name and her own name are one person and may share a face.
#include "app/art/near_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/window/image_library.hpp"
#include "engine/data_files.hpp"
#include "game/content/content.hpp"
#include "game/title/characters.hpp"

namespace dw::art {
namespace {

using Pixel = std::array<std::uint8_t, 3>;
using Pattern = std::function<Pixel(int x, int y)>;

// Gives tightly packed RGBA rows, top to bottom. Alpha is x + y cut to a byte, so it wraps: the
// pixel at 200,100 gets 300 - 256 = 44.
std::vector<std::uint8_t> Paint(int width, int height, const Pattern& pattern) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Pixel p = pattern(x, y);
      rgba.insert(rgba.end(), {p[0], p[1], p[2], static_cast<std::uint8_t>(x + y)});
    }
  return rgba;
}

// The painted bytes are a temporary that lives until the end of this return statement, so the
// pointer is good during the call and not after it. Rows have no padding, hence the stride of
// width * 4.
Thumbnail ThumbnailOf(int width, int height, const Pattern& pattern) {
  return MakeThumbnail(Paint(width, height, pattern).data(), width, height, width * 4);
}

// The casts wrap each channel at 256, which gives sharp jumps for the shrink to average. At 17,5
// red is 119 + 15 = 134, green is 289 + 25 = 314, cut to 58, and blue is (4 ^ 1) * 9 = 45.
Pixel Stripes(int x, int y) {
  return {static_cast<std::uint8_t>(x * 7 + y * 3), static_cast<std::uint8_t>(x * x + y * 5),
          static_cast<std::uint8_t>(((x / 4) ^ (y / 3)) * 9)};
}

// Reference levels of the widened bilinear shrink, for shrinks of several ratios and one enlargement;
// a plain (unwidened) bilinear sample or a missed rounding gives other levels.
TEST(NearPictures, ThumbnailsAreTheWidenedBilinearShrink) {
  struct Case {
    int width, height, x, y;
    std::array<int, 3> expected;
  };
  // The expected levels belong to Stripes exactly as it is written; changing that pattern means
  // working out every row anew.
  const std::vector<Case> table = {
      {600, 900, 0, 0, {81, 103, 30}},    {600, 900, 17, 5, {84, 128, 168}},  {600, 900, 47, 47, {153, 126, 122}},
      {600, 900, 30, 41, {134, 94, 88}},  {128, 128, 0, 0, {11, 8, 1}},       {128, 128, 17, 5, {109, 141, 125}},
      {128, 128, 47, 47, {235, 122, 224}}, {96, 72, 17, 5, {38, 174, 92}},    {96, 72, 30, 41, {97, 130, 241}},
      {40, 30, 17, 5, {108, 213, 19}},    {40, 30, 30, 41, {250, 236, 126}},
  };
  for (const Case& c : table) {
    const Thumbnail thumbnail = ThumbnailOf(c.width, c.height, Stripes);
    // Three levels per pixel, row by row, so x moves by 3 and y by a whole row of kThumbnailSide
    // pixels.
    const int at = (c.y * kThumbnailSide + c.x) * 3;
    const std::array<int, 3> got = {static_cast<int>(thumbnail.rgb[at]), static_cast<int>(thumbnail.rgb[at + 1]),
                                    static_cast<int>(thumbnail.rgb[at + 2])};
    EXPECT_EQ(got, c.expected) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
}

TEST(NearPictures, NearInColourOrInStructureOnly) {
  auto grey = [](int level) { return [level](int, int) { return Pixel{std::uint8_t(level), std::uint8_t(level), std::uint8_t(level)}; }; };
  // A disc around 50,50, the middle of the 100x100 pictures below. The inner lambda captures by
  // value because it outlives this call inside a Pattern. The edge is strict: with radius 30 a
  // pixel at squared distance 900 is already outside.
  auto disc = [](Pixel inside, Pixel outside, int radius) {
    return [=](int x, int y) { return (x - 50) * (x - 50) + (y - 50) * (y - 50) < radius * radius ? inside : outside; };
  };
  struct Case {
    const char* what;
    Pattern a, b;
    bool near;
  };
  // Near needs only one of the two measures. The recoloured disc is far off in colour but has the
  // same shape, while the larger disc keeps its colours and still has to count as apart.
  const std::vector<Case> table = {
      {"two flat greys a little apart", grey(100), grey(108), true},
      {"two flat greys far apart", grey(100), grey(140), true},  // no shape to tell them apart
      {"a disc recoloured", disc({200, 40, 40}, {20, 20, 60}, 30), disc({40, 200, 200}, {60, 20, 20}, 30), true},
      {"a disc and a larger one", disc({200, 40, 40}, {20, 20, 60}, 20), disc({200, 40, 40}, {20, 20, 60}, 40), false},
      {"stripes and a disc", Stripes, disc({200, 40, 40}, {20, 20, 60}, 30), false},
  };
  for (const Case& c : table)
    EXPECT_EQ(Compare(ThumbnailOf(100, 100, c.a), ThumbnailOf(100, 100, c.b)).Near(), c.near) << c.what;
  // The first two are the recoloured discs and the third is the stripes, so of the three possible
  // pairs only one is near. 乙 comes before 甲 both in this list and in byte order, and the pair is
  // expected that way round.
  const std::vector<NamedThumbnail> pictures = {{"乙", ThumbnailOf(100, 100, table[2].a)},
                                                {"甲", ThumbnailOf(100, 100, table[2].b)},
                                                {"丙", ThumbnailOf(100, 100, Stripes)}};
  const auto pairs = NearPairs(pictures);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(std::pair(pairs[0].first, pairs[0].second), std::pair(std::string("乙"), std::string("甲")));
}

#ifdef DREAMWARD_PICTURES_DIR

// Gives nothing when the image library is missing, the file does not load or the conversion fails;
// the caller turns that into a test failure naming the file.
std::optional<Thumbnail> LoadThumbnail(const std::filesystem::path& file) {
  const ImageLibrary* images = Images();
  if (!images) return std::nullopt;
  SDL_Surface* loaded = images->Load(file.c_str());
  if (!loaded) return std::nullopt;
  // RGBA32 means the bytes R, G, B, A in memory on any machine, the order in which the thumbnail
  // code is handed its pixels.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The converted surface is a separate one, so the loaded one can go at once, before the check
  // below might return.
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  // A surface may pad its rows, so its own pitch is passed rather than width * 4. The thumbnail is
  // made before the pixels are freed.
  const Thumbnail thumbnail = MakeThumbnail(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
  SDL_FreeSurface(rgba);
  return thumbnail;
}

// Decoding the files is most of the work: it is shared among the machine's cores.
std::vector<std::pair<std::filesystem::path, std::optional<Thumbnail>>> LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::path, std::optional<Thumbnail>>> loaded;
  // All entries are added before any thread starts. The vector never grows after that, so the
  // threads can fill in separate elements without a lock.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".png") loaded.emplace_back(entry.path(), std::nullopt);
  if (loaded.empty()) return loaded;
  // The first on this thread alone: the library readies its decoders on first use, unguarded.
  loaded[0].second = LoadThumbnail(loaded[0].first);
  // Starts at 1 because element 0 is already loaded. Each next++ hands an index to exactly one
  // thread, and a thread stops when its index is past the end.
  std::atomic<std::size_t> next = 1;
  auto work = [&] {
    for (std::size_t i = next++; i < loaded.size(); i = next++) loaded[i].second = LoadThumbnail(loaded[i].first);
  };
  // hardware_concurrency may answer 0, which max turns into 1, leaving no helpers and all the work
  // to this thread. With 8 cores there are 7 helpers plus this thread.
  std::vector<std::thread> helpers(std::max(1u, std::thread::hardware_concurrency()) - 1);
  for (std::thread& helper : helpers) helper = std::thread(work);
  work();
  // The helpers use next and loaded by reference, so they must all have ended before this function
  // returns.
  for (std::thread& helper : helpers) helper.join();
  return loaded;
}

// One person under two names the game itself joins: a character's pool name and the name her
// description gives her, whose dialogue lines show her own picture.
std::set<std::pair<std::string, std::string>> OnePersonPairs() {
  Content content;
  std::vector<std::string> problems;
  EXPECT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, problems));
  std::set<std::pair<std::string, std::string>> pairs;
  for (const Character& character : Characters()) {
    const std::string& des = character.Des(Side::Left);
    // The name stands in square brackets between blank lines. If the opening is missing, the
    // second search starts at npos and finds nothing either, and the character is skipped.
    const auto open = des.find("\n\n[");
    const auto close = des.find("]\n\n", open);
    if (open == std::string::npos || close == std::string::npos) continue;
    // The 3 skips two newlines and the bracket. In "ab\n\n[cd]\n\n" open is 2 and close is 7, so
    // two characters are taken from 5: "cd".
    const std::string ownName = des.substr(open + 3, close - open - 3);
    // Each pair is stored with the smaller name first, and the set keeps one copy however many
    // lines the character speaks. minmax gives references, which are copied into strings as the
    // pair goes in.
    for (const XDiaDate& dialogue : content.Dialogues)
      for (const DiaDate& line : dialogue.Dias)
        if (line.CharName == ownName && !line.CharPic.empty())
          pairs.insert(std::minmax(character.Name, line.CharPic));
  }
  return pairs;
}

TEST(NearPictures, PaintedFoldersStayWithinTheirCeilings) {
  const std::filesystem::path painted = DREAMWARD_PICTURES_DIR;
  const auto stamp = painted / "painted.stamp";
  ASSERT_TRUE(std::filesystem::exists(stamp)) << painted << " is not painted: build the pictures target";
  // The stamp has to be at least as new as the game's executable, so pictures from an earlier
  // build are refused rather than measured.
  ASSERT_GE(std::filesystem::last_write_time(stamp), std::filesystem::last_write_time(DREAMWARD_EXE))
      << painted << " was painted by an older build: build the pictures target";
  std::ifstream in(std::filesystem::path(DREAMWARD_TEST_DIR) / "art/near_picture_limits.json");
  const nlohmann::json limits = nlohmann::json::parse(in);
  const auto onePerson = OnePersonPairs();
  EXPECT_GE(onePerson.size(), 6u) << "each of the six characters has her own name's picture";
  std::ostringstream summary;
  for (const auto& [folder, limit] : limits.at("Folders").items()) {
    const auto loaded = LoadFolder(painted / folder);
    std::vector<NamedThumbnail> pictures;
    for (const auto& [file, thumbnail] : loaded) {
      // This has to be fatal, because the next line reads the thumbnail. It ends the whole test,
      // so later folders are not measured.
      ASSERT_TRUE(thumbnail) << file << " does not load";
      pictures.push_back({file.stem().string(), *thumbnail});
    }
    // An empty folder has no near pairs and would otherwise pass under any ceiling.
    ASSERT_FALSE(pictures.empty()) << folder << " holds no pictures";
    std::vector<NearPair> pairs = NearPairs(pictures);
    const bool sharedFaces = limit.value("OnePersonMayShare", false);
    // Allowed pairs are taken out before counting, so they do not use up the ceiling. The lookup
    // is by ordered pair: it matches when p.first is the smaller name, as OnePersonPairs stores
    // it.
    const auto onePersonCount = std::erase_if(
        pairs, [&](const NearPair& p) { return sharedFaces && onePerson.contains({p.first, p.second}); });
    // Only the ceiling can fail the test; the target is just reported. With 7 pairs, a ceiling of
    // 10 and a target of 3 the folder passes and the summary says 4 above the target.
    const int count = static_cast<int>(pairs.size()), ceiling = limit.at("Ceiling"), target = limit.at("Target");
    summary << folder << ": " << count << " near-identical pairs among " << pictures.size() << " (ceiling " << ceiling
            << ", " << std::max(0, count - target) << " above the target " << target << "; " << onePersonCount
            << " of one person left out)\n";
    if (count <= ceiling) continue;
    // Names at most ten pairs, in the order NearPairs gave them. The failure is not fatal, so the
    // remaining folders are still measured and the summary is still printed.
    std::ostringstream closest;
    for (std::size_t i = 0; i < std::min<std::size_t>(pairs.size(), 10); ++i)
      closest << std::fixed << "    " << pairs[i].first << " / " << pairs[i].second << " (structure " << std::setprecision(2)
              << pairs[i].likeness.structure << ", colour " << std::setprecision(1) << pairs[i].likeness.colour << ")\n";
    ADD_FAILURE() << folder << " has " << count << " near-identical pairs, more than its ceiling " << ceiling
                  << "; the closest:\n" << closest.str();
  }
  std::cout << summary.str();
}

#endif

}  // namespace
}  // namespace dw::art
