// Event pictures: events whose names once gave one picture (a pawnshop and a rain of eyes both an
// eye, a duty room and a nurses' station both a house) are now scenes apart, in colour and in
// the shapes a grey thumbnail keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/art/painter.hpp"
#include "engine/data_files.hpp"

namespace dw::art {
namespace {

constexpr int kThumb = 48;

struct Thumb {
  std::vector<float> rgb, grey;  // rgb in 0..255; grey with its mean removed, scaled to unit spread
};

// Box-averaged down to kThumb × kThumb, as the near-picture measure looks at pictures.
Thumb ThumbOf(const Canvas& canvas) {
  Thumb t;
  for (int ty = 0; ty < kThumb; ++ty)
    for (int tx = 0; tx < kThumb; ++tx) {
      const int x0 = tx * canvas.Width() / kThumb, x1 = (tx + 1) * canvas.Width() / kThumb;
      const int y0 = ty * canvas.Height() / kThumb, y1 = (ty + 1) * canvas.Height() / kThumb;
      Rgb sum{0, 0, 0};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const Rgb c = canvas.ColourAt(x, y);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      const float n = static_cast<float>((x1 - x0) * (y1 - y0)) / 255;
      for (float v : {sum.r / n, sum.g / n, sum.b / n}) t.rgb.push_back(v);
      t.grey.push_back((sum.r + sum.g + sum.b) / n / 3);
    }
  float mean = 0, spread = 0;
  for (float g : t.grey) mean += g / static_cast<float>(t.grey.size());
  for (float& g : t.grey) spread += (g - mean) * (g - mean) / static_cast<float>(t.grey.size());
  spread = std::sqrt(spread);
  for (float& g : t.grey) g = (g - mean) / std::max(spread, 1e-3f);
  return t;
}

float MeanAbs(const std::vector<float>& a, const std::vector<float>& b) {
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<float>(a.size());
}

TEST(EventPictures, EventsThatSharedAPictureAreScenesApart) {
  std::ostringstream problems;
  const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  const auto paint = [&](const std::string& name) {
    return ThumbOf(PaintPicture({"CGPics", name, PictureKind::Event, "病栋"}, looks, nullptr, {160, 142}));
  };
  const std::pair<const char*, const char*> kOnceAlike[] = {
      {"当铺", "眼雨"}, {"值班室", "护士站"}, {"值班室", "祠堂"}, {"水壶", "茶摊"}, {"烂信", "纸条"}, {"小门", "病房门"},
  };
  for (const auto& [a, b] : kOnceAlike) {
    const Thumb ta = paint(a), tb = paint(b);
    EXPECT_GE(MeanAbs(ta.rgb, tb.rgb), 10) << a << " / " << b << " are one picture in colour";
    EXPECT_GE(MeanAbs(ta.grey, tb.grey), 0.15f) << a << " / " << b << " are one picture in structure";
  }
}

}  // namespace
}  // namespace dw::art
