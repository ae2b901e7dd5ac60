// Skin pictures at the screen's density: the "@2x" pictures on high-density screens, drawn in
// layout pixels. The SkinAtTheScreensRatio tests hold at the screen's device pixel ratio; the test
// command also runs them with QT_SCALE_FACTOR=2, where they see the "@2x" pixels on screen.
#include "ui/controls/skin_density.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QWindow>

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_home.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

constexpr int kOrdinaryMark = 0x55;  // the blue channel of every ordinary picture
constexpr int kFineMark = 0xAA;      // and of every "@2x" picture
constexpr QSize kWindow(40, 30);

// A picture whose every pixel tells where it lies: red x, green y, blue the set's mark. A wrong
// density or a part taken from the wrong place shows in the first pixel compared.
QImage Coordinates(QSize size, int mark) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, mark));
  }
  return image;
}

// A mask whose first `cut` columns are outside the window.
QImage MaskCutting(QSize size, int cut) {
  QImage mask(size, QImage::Format_RGB32);
  mask.fill(Qt::black);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < cut; ++x) mask.setPixel(x, y, qRgb(255, 255, 255));
  }
  return mask;
}

class SkinDensityTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }
  void TearDown() override { SetSkinPictureDensity(0); }

  // A picture in both sets: `size` layout pixels, and twice that in "@2x".
  std::filesystem::path BothSets(const char* name, const QImage& ordinary, const QImage& fine) {
    const std::filesystem::path file = skins_ / name;
    Save(ordinary, file);
    Save(fine, DensityFile(file, kHighDensity));
    return file;
  }
  std::filesystem::path Window() {
    BothSets("back.bmp", Coordinates(kWindow, kOrdinaryMark), Coordinates(kWindow * 2, kFineMark));
    // The finer mask cuts more, so the shape tells which mask made it.
    BothSets("mask.bmp", MaskCutting(kWindow, 10), MaskCutting(kWindow * 2, 30));
    zelvor_test::WriteFile(skins_ / "Skin.ini", "[SCREEN]\r\nMain=back.bmp\r\nMask=mask.bmp\r\n");
    return skins_ / "Skin.ini";
  }
  static void Save(const QImage& image, const std::filesystem::path& file) {
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
  }

  zelvor_test::TempHome home_;
  std::filesystem::path skins_ = home_.ProgramDir();
};

TEST(SkinDensity, FinerPicturesServeEveryRatioAboveOne) {
  const struct {
    qreal ratio;
    int density;
  } cases[] = {{0.75, 1}, {1.0, 1}, {1.25, 2}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {3.0, 2}};
  for (const auto& c : cases) EXPECT_EQ(SkinDensityFor(c.ratio), c.density) << c.ratio;
}

TEST(SkinDensity, FinerFilesTakeQtsNaming) {
  EXPECT_EQ(DensityFile("Skins/main_normal.jpg", 2), "Skins/main_normal@2x.jpg");
  EXPECT_EQ(DensityFile("Skins/0.bmp", 2), "Skins/0@2x.bmp");
  EXPECT_EQ(DensityFile("Skins/main_mask.bmp", 1), "Skins/main_mask.bmp");
}

TEST_F(SkinDensityTest, AtDensityTwoTheFinerPictureCoversTheSameLayoutPixels) {
  const auto kept =
      BothSets("kept.bmp", Coordinates({30, 20}, kOrdinaryMark), Coordinates({60, 40}, kFineMark));
  const auto preloaded = BothSets("preloaded.bmp", Coordinates({30, 20}, kOrdinaryMark),
                                  Coordinates({60, 40}, kFineMark));
  SetSkinPictureDensity(kHighDensity);
  PreloadSkinPictures({preloaded});
  for (const QPixmap* picture : {&KeptSkinPicture(kept), &KeptSkinPicture(preloaded)}) {
    EXPECT_EQ(picture->devicePixelRatio(), 2.0);
    EXPECT_EQ(picture->deviceIndependentSize().toSize(), QSize(30, 20));
    EXPECT_EQ(qBlue(picture->toImage().pixel(0, 0)), kFineMark);
  }
  // The ordinary set is a picture of its own, taken when the density is 1.
  SetSkinPictureDensity(kOrdinaryDensity);
  EXPECT_EQ(KeptSkinPicture(kept).devicePixelRatio(), 1.0);
  EXPECT_EQ(qBlue(KeptSkinPicture(kept).toImage().pixel(0, 0)), kOrdinaryMark);
}

TEST_F(SkinDensityTest, APictureWithoutAFinerFileFallsBackToTheOrdinaryOne) {
  const std::filesystem::path file = skins_ / "only.bmp";
  Save(Coordinates({30, 20}, kOrdinaryMark), file);
  SetSkinPictureDensity(kHighDensity);
  const QPixmap& picture = KeptSkinPicture(file);
  EXPECT_EQ(picture.devicePixelRatio(), 1.0);
  EXPECT_EQ(picture.size(), QSize(30, 20));
}

TEST_F(SkinDensityTest, AtDensityTwoWindowSizeShapeAndSliderStayInLayoutPixels) {
  SetSkinPictureDensity(kHighDensity);
  CBaseDialog dialog(nullptr, Window(), skins_);
  ASSERT_TRUE(dialog.InitDialog());
  EXPECT_EQ(dialog.size(), kWindow);
  // The "@2x" mask cuts 30 of its pixels: 15 layout pixels.
  dialog.show();
  EXPECT_EQ(dialog.windowHandle()->mask().boundingRect(), QRect(15, 0, 25, 30));

  const auto slider =
      BothSets("0.bmp", Coordinates({100, 10}, kOrdinaryMark), Coordinates({200, 20}, kFineMark));
  CBitmapSlider control(&dialog);
  control.SetPicture(KeptSkinPicture(slider));
  control.SetRange(0, 5);
  EXPECT_EQ(control.size(), QSize(100, 10));
  EXPECT_EQ(control.PositionFromPoint(QPoint(0, 5)), 0);
  EXPECT_EQ(control.PositionFromPoint(QPoint(10, 5)), 1);
  EXPECT_EQ(control.PointFromPosition(5), 100);
}

TEST_F(SkinDensityTest, AFinerMaskKeepsEveryLayoutPixelAnyOfItsPixelsKeeps) {
  QImage fine = MaskCutting({8, 4}, 3);  // column 1 of the layout is half in, half out
  fine.setDevicePixelRatio(2);
  const std::optional<QRegion> region = RegionFromMask(fine);
  ASSERT_TRUE(region.has_value());
  EXPECT_TRUE(region->xored(QRegion(1, 0, 3, 2)).isEmpty()) << region->boundingRect().x();
}

// The screen's own ratio: the test command runs these at QT_SCALE_FACTOR 1 and 2.
class SkinAtTheScreensRatio : public SkinDensityTest {};

// The pixels on screen are the set's own: at a ratio of 2 the "@2x" pixels one for one, at 1 the
// ordinary ones.
TEST_F(SkinAtTheScreensRatio, WindowAndButtonShowTheSetsOwnPixels) {
  const qreal ratio = qGuiApp->devicePixelRatio();
  ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
  if (ratio != 1.0 && ratio != 2.0) GTEST_SKIP() << "pixels compare one for one at 1 and 2";
  const int density = SkinDensityFor(ratio);
  EXPECT_EQ(SkinPictureDensity(), density);
  const int mark = density == kHighDensity ? kFineMark : kOrdinaryMark;

  CBaseDialog dialog(nullptr, Window(), skins_);
  ASSERT_TRUE(dialog.InitDialog());
  EXPECT_EQ(dialog.size(), kWindow);
  const QImage window = dialog.grab().toImage();
  ASSERT_EQ(window.size(), kWindow * density);
  // Inside the shape, the first and the last pixel under a layout pixel.
  for (const QPoint layout : {QPoint(20, 3), QPoint(39, 29)}) {
    for (const QPoint at : {layout * density, layout * density + QPoint(1, 1) * (density - 1)}) {
      EXPECT_EQ(window.pixel(at) & 0xFFFFFF, qRgb(at.x(), at.y(), mark) & 0xFFFFFF)
          << at.x() << "," << at.y();
    }
  }

  // A button placed at (10, 20) shows the window's picture from (9, 19) on.
  CPngButton button(&dialog);
  button.setGeometry(10, 20, 8, 6);
  const QPixmap& picture = KeptSkinPicture(skins_ / "back.bmp");
  button.SetSkinImages(10, 20, ButtonPictures::AllOf(&picture), true);
  const QImage shown = button.grab().toImage();
  ASSERT_EQ(shown.size(), QSize(8, 6) * density);
  EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, qRgb(9 * density, 19 * density, mark) & 0xFFFFFF);
  EXPECT_EQ(shown.pixel(3, 5) & 0xFFFFFF, qRgb(9 * density + 3, 19 * density + 5, mark) & 0xFFFFFF);

  // A picture control shows its whole picture at its layout size.
  PictureStatic control(&dialog);
  control.setGeometry(0, 0, 12, 10);
  control.SetPicture(KeptSkinPicture(skins_ / "back.bmp"));
  const QImage pictured = control.grab().toImage();
  ASSERT_EQ(pictured.size(), QSize(12, 10) * density);
  const QPoint last = pictured.rect().bottomRight();
  EXPECT_EQ(pictured.pixel(last) & 0xFFFFFF, qRgb(last.x(), last.y(), mark) & 0xFFFFFF);
}

}  // namespace
}  // namespace ui
