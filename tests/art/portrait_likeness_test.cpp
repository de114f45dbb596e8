// The named people each wear their own face: pairs whose busts once came out as one picture now
// differ in colour and in shape, and a mood alone changes the face.
#include <gtest/gtest.h>

#include <sstream>

#include "app/art/painter.hpp"
#include "app/art/painters.hpp"
#include "engine/data_files.hpp"
#include "tests/art/likeness.hpp"

namespace dw::art {
namespace {

using likeness::MeanGap;
using likeness::Shrink;

// Paints portraits and measures how far apart they are. One test takes its looks from the shipped
// data, which must load without a reported problem, then paints two busts per case, shrinks them
// and compares their mean gaps. The other paints one hand-made look under several moods and
// compares the raw pixels.
Looks ShippedLooks() {
  std::ostringstream problems;
  Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  EXPECT_EQ(problems.str(), "");
  return looks;
}

likeness::Thumb Bust(const Looks& looks, const std::string& name) {
  const Size full = DefaultSize(PictureKind::Portrait);
  // Half the width and half the height leave a quarter of the pixels to paint, enough for a
  // picture that is shrunk at once.
  return Shrink(PaintPicture({"CharPics", name, PictureKind::Portrait, ""}, looks, nullptr, {full.w / 2, full.h / 2}));
}

TEST(PortraitLikeness, PeopleWhoWereOneNowLookApart) {
  const Looks looks = ShippedLooks();
  const std::pair<const char*, const char*> cases[] = {
      {"朽木", "青玖"}, {"朽木", "朽魔"}, {"女孩", "护长"}, {"局长", "青叁"}, {"公务", "青叁"}, {"朽木", "青叁"}, {"战女", "朽木"},
  };
  for (const auto& [first, second] : cases) {
    const likeness::Thumb a = Bust(looks, first), b = Bust(looks, second);
    const double colour = MeanGap(a.rgb, b.rgb), shape = MeanGap(a.grey, b.grey);
    // Both gaps must reach their limits, so a mere recolouring of one drawing fails on shape.
    EXPECT_TRUE(colour >= likeness::kColourApart && shape >= likeness::kShapeApart)
        << first << " / " << second << ": colour " << colour << ", shape " << shape;
  }
}

TEST(PortraitLikeness, EveryMoodChangesTheFace) {
  PortraitLook look{{0.2f, 0.2f, 0.3f}, {0.93f, 0.82f, 0.74f}, {0.4f, 0.6f, 0.9f}, {0.3f, 0.3f, 0.5f}, {0.9f, 0.8f, 0.5f}, "short", "none", "calm"};
  // Writes the mood into the shared look and keeps all else equal, down to the Easel's 7, so
  // differing pixels come from the mood.
  auto paint = [&look](const std::string& mood) {
    look.mood = mood;
    Canvas canvas(120, 160);
    Easel e(canvas, 7, nullptr);
    PaintPortrait(e, look);
    return canvas.ToRgba8();
  };
  const auto calm = paint("calm");
  for (const char* mood : {"smile", "grin", "stern", "sad", "sleepy"}) EXPECT_NE(paint(mood), calm) << mood << " paints the calm face";
  EXPECT_EQ(paint("unknown"), calm) << "a mood the painter does not know falls back to calm";
}

}  // namespace
}  // namespace dw::art
