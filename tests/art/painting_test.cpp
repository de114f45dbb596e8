// The painters: every picture the shipped content names gets one of its kind, the same name the
// same pixels, and nothing a name or a looks file holds can break a painting.
#include <gtest/gtest.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/art/painter.hpp"
#include "app/art/painters.hpp"
#include "app/window/font_finder.hpp"
#include "engine/data_files.hpp"
#include "game/content/content.hpp"

namespace dw::art {
namespace {

// The kinds whose corners must be clear. Any kind not named here is held to opaque corners by
// ExpectAPicture, so a new cut-out kind has to be added.
bool Transparent(PictureKind kind) {
  return kind == PictureKind::Portrait || kind == PictureKind::Enemy || kind == PictureKind::Inset ||
         kind == PictureKind::Icon || kind == PictureKind::MapPoint || kind == PictureKind::BoardPiece || kind == PictureKind::Empty;
}

// A quarter of the kind's size: the painters draw in fractions of the canvas, so small is enough.
Size Small(PictureKind kind) {
  const Size full = DefaultSize(kind);
  // Each side is held to at least 24 pixels on its own, so a very small or narrow kind can change
  // its proportions. A width of 260 becomes 65, and one of 60 becomes 24, not 15.
  return {std::max(24, full.w / 4), std::max(24, full.h / 4)};
}

// How far apart the lightest and darkest drawn pixels are (0 for one flat colour or nothing).
float Spread(const Canvas& canvas) {
  // The start values are the wrong way round on purpose of the search: the first drawn pixel
  // replaces both. If no pixel is drawn, high - low is -1 and the max at the end makes it 0.
  float low = 1, high = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      // Pixels less than half opaque are passed over, so a faint glow or a soft edge cannot make a
      // flat picture look varied.
      if (canvas.AlphaAt(x, y) < 0.5f) continue;
      const Rgb c = canvas.ColourAt(x, y);
      // The weights add up to 1, so lightness keeps the 0..1 range of the channels. Two hues of
      // equal lightness count as flat.
      const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      low = std::min(low, light);
      high = std::max(high, light);
    }
  return std::max(0.0f, high - low);
}

// The common test of a painting: some contrast among its drawn pixels, and four corners that are
// clear or opaque as its kind demands. The failures are not fatal, so one run reports every bad
// picture.
void ExpectAPicture(const Canvas& canvas, PictureKind kind, const std::string& what) {
  EXPECT_GT(Spread(canvas), 0.05f) << what << " is one flat colour or empty";
  const int w = canvas.Width() - 1, h = canvas.Height() - 1;
  for (auto [x, y] : {std::pair{0, 0}, std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}}) {
    if (Transparent(kind)) EXPECT_LT(canvas.AlphaAt(x, y), 0.02f) << what << ": corner " << x << "," << y << " is not transparent";
    else EXPECT_GT(canvas.AlphaAt(x, y), 0.99f) << what << ": corner " << x << "," << y << " is not opaque";
  }
}

// Any problem with the shipped looks file fails the calling test, but the looks are still returned
// and the test goes on with them.
Looks ShippedLooks() {
  std::ostringstream problems;
  Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  EXPECT_EQ(problems.str(), "");
  return looks;
}

TEST(Painting, EveryShippedPictureIsPaintedAsItsKind) {
  Content content;
  std::vector<std::string> problems;
  ASSERT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, problems)) << problems.front();
  const Looks looks = ShippedLooks();
  const auto listing = ListPictures(content);
  // Without this an empty listing would skip the loop and pass.
  ASSERT_FALSE(listing.empty());
  for (const ListedPicture& picture : listing) {
    // No font is passed, so the result does not depend on which fonts the machine has.
    const Canvas canvas = PaintPicture(picture, looks, nullptr, Small(picture.kind));
    ASSERT_EQ(canvas.Width(), Small(picture.kind).w);
    ExpectAPicture(canvas, picture.kind, picture.list + "/" + picture.name);
  }
  // At its own size a picture is as large as the box that shows it at 1920x1080 (backgrounds half).
  EXPECT_EQ(PaintPicture({"CardPics", "火墙", PictureKind::Card, "太阳"}, looks, nullptr).Width(), 260);
  // Half of the 1080 lines of the full screen.
  EXPECT_EQ(PaintPicture({"BackPics", "走廊", PictureKind::Background, ""}, looks, nullptr).Height(), 540);
}

// Every event shows a vignette of its object: a name no rule fits, or a rule naming an object
// nothing paints, would leave it the bare orb.
TEST(Painting, EveryShippedEventShowsAnObjectNotTheOrb) {
  Content content;
  std::vector<std::string> problems;
  ASSERT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, problems)) << problems.front();
  const Looks looks = ShippedLooks();
  // Canvas size, easel, colour and text are the same in every call, so only the object's name can
  // change the bytes.
  auto paint = [](const std::string& object) {
    Canvas canvas(48, 48);
    Easel easel(canvas, 1, nullptr);
    PaintObject(easel, object, {0.6f, 0.5f, 0.9f}, "物");
    return canvas.ToRgba8();
  };
  // The picture every event's object is compared with: an object that comes out byte for byte the
  // same counts as not painted.
  const auto orb = paint("");
  for (const ListedPicture& picture : ListPictures(content)) {
    if (picture.kind != PictureKind::Event) continue;
    const std::string object = looks.Object(picture.name);
    // Reported apart from the check below, so that a name without a rule and a rule without a
    // painter give different messages.
    if (object.empty()) {
      ADD_FAILURE() << picture.name << ": no object rule fits";
      continue;
    }
    EXPECT_NE(paint(object), orb) << picture.name << ": nothing paints \"" << object << "\"";
  }
}

TEST(Painting, TheSameNamePaintsTheSamePixelsAndAnotherNameOthers) {
  const Looks looks = ShippedLooks();
  const std::vector<ListedPicture> table = {
      {"CharPics", "喰莺", PictureKind::Portrait, ""},      {"BackPics", "沙漠", PictureKind::Background, ""},
      {"BackPics", "小灯", PictureKind::Inset, ""},         {"CGPics", "补给箱", PictureKind::Event, "警戒的病栋"},
      {"EnemyPics", "游荡的病患", PictureKind::Enemy, "警戒的病栋"}, {"CardPics", "火墙", PictureKind::Card, "太阳"},
      {"CardPics", "黄金屋", PictureKind::Icon, "通用"},    {"CardPics", "s_003", PictureKind::Character, "狂想"},
      {"UIPics", "End1", PictureKind::EndScene, "sun"},    {"UIPics", "button_white_22", PictureKind::MapPoint, "rest"}};
  for (const ListedPicture& picture : table) {
    // Whole pictures are compared byte by byte, so a painter that drew on the clock, unseeded
    // chance or state left by an earlier painting would fail here.
    const auto first = PaintPicture(picture, looks, nullptr, Small(picture.kind)).ToRgba8();
    EXPECT_EQ(first, PaintPicture(picture, looks, nullptr, Small(picture.kind)).ToRgba8()) << picture.name;
    // List, kind and context stay as they were and the new name still contains the old one, so the
    // added ending alone has to change the pixels.
    ListedPicture other = picture;
    other.name += "之二";
    EXPECT_NE(first, PaintPicture(other, looks, nullptr, Small(picture.kind)).ToRgba8()) << picture.name;
  }
}

TEST(Painting, UnknownNamesAndListsPaintFromTheirHash) {
  const Looks shipped = ShippedLooks();
  // With default looks no table can supply a match, so the painters must manage with what is built
  // in.
  const Looks none;  // what a damaged looks file leaves
  for (const Looks* looks : {&shipped, &none})
    for (const std::string name : {"从未见过的名字", "", "🌙/..", "x"})
      for (PictureKind kind : {PictureKind::Portrait, PictureKind::Background, PictureKind::Inset, PictureKind::Event, PictureKind::Enemy,
                               PictureKind::Card, PictureKind::Icon, PictureKind::Character, PictureKind::EndScene}) {
        // The list and the context are unknown as well, so neither of them can lead to a prepared
        // look. Two looks, four names and nine kinds make 72 paintings.
        const ListedPicture picture{"某个列表", name, kind, "未知的塔"};
        ExpectAPicture(PaintPicture(picture, *looks, nullptr, Small(kind)), kind, "\"" + name + "\"");
      }
}

TEST(Looks, RulesGiveTheFirstMatchAndNamesTheTableDoesNotKnowALookOfTheirOwn) {
  const Looks looks = ShippedLooks();
  const std::vector<std::pair<std::string, std::string>> silhouettes = {
      {"命运魔女", "witch"}, {"抑制核心", "core"}, {"哮月黑狼", "wolf"}, {"受缚的女孩", "girl"}, {"将俑", "statue"},
      {"地宫的蛇卫", "serpent"}, {"初升之日", "sun"}, {"妖狐", "fox"}, {"深眠之卵", "egg"}, {"第三天使", "angel"},
      {"扭曲的回声", "wraith"}, {"不定形体", "amorphous"}, {"谁也不是", "wraith"}};
  // The last name of the table expects the same silhouette as 扭曲的回声, though the two names share no
  // character.
  for (const auto& [name, silhouette] : silhouettes) EXPECT_EQ(looks.Silhouette(name), silhouette) << name;
  // A scene named by a longer name takes the look of the code inside it.
  EXPECT_EQ(looks.Scene("病栋回廊").motif, looks.Scene("走廊").motif);
  // Only the red parts are compared, so these two domain colours must go on differing in red, not
  // just in green or blue.
  EXPECT_NE(looks.Domain("太阳领域", "某物").r, looks.Domain("青蛇领域", "某物").r);
  // The sign is not chosen by its place: 万蛇噬身 gives its second character, 呆滞 its first.
  EXPECT_EQ(looks.TellingGlyph("万蛇噬身"), "蛇");
  EXPECT_EQ(looks.TellingGlyph("呆滞"), "呆");
  // The name is looked up twice because a look made up for an unknown person has to be the same
  // each time.
  const PortraitLook a = looks.Portrait("不在表里的人"), b = looks.Portrait("不在表里的人");
  EXPECT_EQ(a.hair.r, b.hair.r);
  EXPECT_EQ(looks.Portrait("太阳").accessory, looks.Portrait("阳像").accessory);  // a pool's name is its person
}

TEST(Looks, ADamagedTableIsNamedOnceAndTheBuiltInLooksServe) {
  // Each damaged text stands beside the words its error has to contain, mostly the path to the bad
  // field, so a modder can find the spot.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"[1, 2", "not a JSON object"},
      {R"({"portraits": {"喰莺": {"hair": "blue"}}})", "portraits.喰莺.hair: \"blue\" is not a colour"},
      {R"({"portraits": {"喰莺": 3}})", "portraits.喰莺: expected an object"},
      {R"({"scenes": []})", "scenes: expected an object"},
      {R"({"enemies": [{"silhouette": "wolf"}]})", "enemies[0].keyword"},
      {R"({"domains": [{"keyword": "病栋", "colour": 7}]})", "domains[0].colour"},
      {R"({"characters": {"狂想": 1}})", "characters.狂想: expected a text"}};
  for (const auto& [text, place] : broken) {
    Looks looks;
    // A marker set beforehand: if ParseLooks wrote into its output before finding the damage, this
    // value could be lost.
    looks.telling = "kept";
    std::string error;
    EXPECT_FALSE(ParseLooks(text, looks, error)) << text;
    EXPECT_NE(error.find(place), std::string::npos) << error;
    EXPECT_EQ(looks.telling, "kept") << "a damaged table changed the looks";
  }
  // The process number keeps test runs going on at the same time out of each other's folder.
  const auto mod = std::filesystem::temp_directory_path() / ("dreamward-looks-" + std::to_string(::getpid()));
  std::filesystem::create_directories(mod / "art");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before LoadLooks reads it.
  std::ofstream(mod / "art" / "looks.json") << R"({"pools": {"太阳": {"base": "#zz0000"}}})";
  std::ostringstream problems;
  const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR, mod), problems);
  // Removed as soon as the looks are loaded and before any check, so a failed expectation leaves
  // no folder behind.
  std::filesystem::remove_all(mod);
  const std::string said = problems.str();
  EXPECT_NE(said.find("looks.json: pools.太阳.base"), std::string::npos) << said;
  // One line break means one line of report, however many lookups follow.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // The damaged file costs the whole table, not just the bad pool: no portraits are left, and the
  // card below is painted from what is built in.
  EXPECT_TRUE(looks.portraits.empty());
  ExpectAPicture(PaintPicture({"CardPics", "火墙", PictureKind::Card, "太阳"}, looks, nullptr, {65, 50}), PictureKind::Card, "火墙");
}

TEST(Painting, CardsShowTheirGlyphInTheWindowsFont) {
  std::string error;
  const auto face = FindChineseFont(error);
  // TTF_Init runs only when a font was found, and the skip leaves the test at once, so a machine
  // without a Chinese font does not fail.
  if (!face || TTF_Init() != 0) GTEST_SKIP() << "no Chinese font here: " << error;
  {
    // The font lives in this inner block so that it is closed before TTF_Quit; closing it after
    // the library has shut down would be an error.
    const auto font = GlyphFont::Open(face->file, face->index, error);
    ASSERT_TRUE(font) << error;
    const Looks looks = ShippedLooks();
    const ListedPicture card{"CardPics", "火墙", PictureKind::Card, "太阳"};
    // The same card with and without the font: the pixels can differ only if the font was really
    // used to draw on it.
    EXPECT_NE(PaintPicture(card, looks, font.get(), {65, 50}).ToRgba8(), PaintPicture(card, looks, nullptr, {65, 50}).ToRgba8());
    EXPECT_EQ(font->Render("", 20).Width(), 1);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace dw::art
