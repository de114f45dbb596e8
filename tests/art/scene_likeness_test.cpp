// Places, insets, endings and map points painted from one motif still look apart: pairs that once
// came out as one picture differ in colour or in shape beyond what an eye takes for the same.
#include <gtest/gtest.h>

#include <sstream>

#include "app/art/near_pictures.hpp"
#include "app/art/painter.hpp"
#include "engine/data_files.hpp"

namespace dw::art {
namespace {

// Paints pairs of pictures from the shipped looks and fails when two of them are judged near. Each
// picture takes the same path: painted at half its kind's default size, turned into RGBA bytes,
// reduced to a thumbnail and compared with its partner. The looks are loaded once and shared by
// all the cases.
TEST(SceneLikeness, PicturesThatWereOneNowLookApart) {
  std::ostringstream problems;
  const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), problems);
  // A load problem ends the test here, since pictures painted from incomplete looks would prove
  // nothing.
  ASSERT_EQ(problems.str(), "");
  struct Case {
    ListedPicture a, b;
  };
  // The fourth text is filled for map points alone; the other kinds leave it empty.
  const Case cases[] = {
      {{"BackPics", "病栋回廊", PictureKind::Background, ""}, {"BackPics", "走廊", PictureKind::Background, ""}},
      {{"BackPics", "病房", PictureKind::Background, ""}, {"BackPics", "诊室", PictureKind::Background, ""}},
      {{"BackPics", "廊道", PictureKind::Background, ""}, {"BackPics", "深廊", PictureKind::Background, ""}},
      {{"BackPics", "病历", PictureKind::Inset, ""}, {"BackPics", "纸条", PictureKind::Inset, ""}},
      {{"BackPics", "符咒", PictureKind::Inset, ""}, {"BackPics", "茶杯", PictureKind::Inset, ""}},
      {{"UIPics", "End4", PictureKind::EndScene, ""}, {"UIPics", "End5", PictureKind::EndScene, ""}},
      {{"UIPics", "End2", PictureKind::EndScene, ""}, {"UIPics", "End3", PictureKind::EndScene, ""}},
      {{"UIPics", "button_white_36", PictureKind::MapPoint, "shop"}, {"UIPics", "button_white_40", PictureKind::MapPoint, "upgrade"}},
      {{"UIPics", "Kou_32", PictureKind::MapPoint, "dialogue"}, {"UIPics", "button_white_25", PictureKind::MapPoint, "event"}},
      {{"UIPics", "button_white_11", PictureKind::MapPoint, "fight"}, {"UIPics", "button_white_36", PictureKind::MapPoint, "shop"}},
  };
  auto thumbnail = [&](const ListedPicture& picture) {
    const Canvas canvas = PaintPicture(picture, looks, nullptr, {DefaultSize(picture.kind).w / 2, DefaultSize(picture.kind).h / 2});
    // The last argument is the row length in bytes, four per pixel: a canvas 100 wide gives 400.
    return MakeThumbnail(canvas.ToRgba8().data(), canvas.Width(), canvas.Height(), canvas.Width() * 4);
  };
  for (const Case& c : cases) {
    const Likeness likeness = Compare(thumbnail(c.a), thumbnail(c.b));
    // Near() alone decides; the two figures are printed to show how close a failing pair came.
    EXPECT_FALSE(likeness.Near()) << c.a.name << " / " << c.b.name << ": colour " << likeness.colour << ", shape " << likeness.structure;
  }
}

}  // namespace
}  // namespace dw::art
