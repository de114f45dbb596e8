// Emblems: relics of one pool and props that tell of one kind of thing (a clock, a vial) are
// different pictures to the eye, measured as the picture lists are checked: on 48×48 thumbnails,
// in colour and in the shapes alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "app/art/painter.hpp"
#include "engine/data_files.hpp"

namespace dw::art {
namespace {

constexpr int kThumb = 48;

struct Thumb {
  std::array<float, kThumb * kThumb * 3> rgb{};  // 0..255, as the saved picture holds them
  std::array<float, kThumb * kThumb> grey{};     // mean removed, unit spread
};

Thumb ThumbOf(const Canvas& canvas) {
  const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
  const int w = canvas.Width(), h = canvas.Height();
  Thumb t;
  for (int ty = 0; ty < kThumb; ++ty)
    for (int tx = 0; tx < kThumb; ++tx) {
      const int x0 = tx * w / kThumb, x1 = (tx + 1) * w / kThumb, y0 = ty * h / kThumb, y1 = (ty + 1) * h / kThumb;
      for (int k = 0; k < 3; ++k) {
        float sum = 0;
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) sum += bytes[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(k)];
        t.rgb[static_cast<size_t>((ty * kThumb + tx) * 3 + k)] = sum / static_cast<float>((x1 - x0) * (y1 - y0));
      }
    }
  float mean = 0;
  for (size_t i = 0; i < t.grey.size(); ++i) mean += t.grey[i] = (t.rgb[i * 3] + t.rgb[i * 3 + 1] + t.rgb[i * 3 + 2]) / 3;
  mean /= static_cast<float>(t.grey.size());
  float spread = 0;
  for (float& g : t.grey) {
    g -= mean;
    spread += g * g;
  }
  spread = std::sqrt(spread / static_cast<float>(t.grey.size()));
  if (spread > 1e-3f)
    for (float& g : t.grey) g /= spread;
  return t;
}

template <size_t N>
float MeanDifference(const std::array<float, N>& a, const std::array<float, N>& b) {
  float sum = 0;
  for (size_t i = 0; i < N; ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<float>(N);
}

Canvas Emblem(const Looks& looks, const std::string& name, const std::string& kind) {
  return PaintPicture({"CardPics", name, PictureKind::Icon, kind}, looks, nullptr);
}

struct EmblemPair {
  std::string name1, kind1, name2, kind2;
};

// Pairs that were one glyph on one disc: the same pool's relics, and props of one kind of thing.
const EmblemPair kPairs[] = {
    {"慢性剧毒", "青蛇", "衰弱之毒", "青蛇"},         {"疯狂末路", "狂想", "永续狂想", "狂想"},
    {"夕阳永恒", "太阳", "怒日", "太阳"},             {"时空屏障", "时空", "时空错位", "时空"},
    {"定时波动", "通用", "停摆时钟", "时空"},         {"长梦不休", "梦行", "忽然一梦", "梦行"},
    {"血肉大啖", "朽坏", "肉糜喰宴", "朽坏"},         {"Prop_1", "道具:旧怀表", "Prop_4", "道具:蛇蜕瓶"},
    {"Prop_3", "道具:毒针", "Prop_6", "道具:手术刀"}, {"不死鸟", "通用", "Prop_10", "道具:纸鹤"},
};

TEST(Emblems, RelicsAndPropsOfOneKindAreDifferentPictures) {
  std::ostringstream problems;
  const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  for (const EmblemPair& pair : kPairs) {
    const Thumb a = ThumbOf(Emblem(looks, pair.name1, pair.kind1)), b = ThumbOf(Emblem(looks, pair.name2, pair.kind2));
    EXPECT_GE(MeanDifference(a.rgb, b.rgb), 10.0f) << pair.name1 << " and " << pair.name2 << " are one picture in colour";
    EXPECT_GE(MeanDifference(a.grey, b.grey), 0.15f) << pair.name1 << " and " << pair.name2 << " are one picture in shape";
  }
}

// A relic a mod adds has no entry of its own: it still gets a plate with something on it.
TEST(Emblems, AnUnknownRelicStillShowsAPlateWithItsSign) {
  std::ostringstream problems;
  const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  for (const std::string name : {"无名之物", "镜中钥匙", ""}) {
    const Canvas canvas = Emblem(looks, name, "通用");
    EXPECT_GT(canvas.AlphaAt(canvas.Width() / 2, canvas.Height() / 2), 0.99f) << name;
    EXPECT_LT(canvas.AlphaAt(0, 0), 0.02f) << name;
  }
}

}  // namespace
}  // namespace dw::art
