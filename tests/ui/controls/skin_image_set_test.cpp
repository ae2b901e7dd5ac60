#include "ui/controls/skin_image_set.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_home.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

class SkinPicturesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  std::filesystem::path Picture(const char* name, QSize size) {
    const std::filesystem::path file = home_.ProgramDir() / name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(0x336699);
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
    return file;
  }

  zelvor_test::TempHome home_;
};

TEST_F(SkinPicturesTest, AComingPictureFillsItsPlaceWhenCompletedAndKeepsItsPlace) {
  const auto preloaded = Picture("preloaded.bmp", {30, 20});
  const auto onDemand = Picture("on_demand.bmp", {40, 10});
  PreloadSkinPictures({preloaded});

  const QPixmap* first = ComingSkinPicture(preloaded);
  const QPixmap* second = ComingSkinPicture(onDemand);
  EXPECT_TRUE(second->isNull());  // decoded only when completed
  CompleteSkinPictures();
  EXPECT_EQ(first->size(), QSize(30, 20));
  EXPECT_EQ(second->size(), QSize(40, 10));
  // The same place for every later request, and the kept picture is that one.
  EXPECT_EQ(ComingSkinPicture(preloaded), first);
  EXPECT_EQ(&KeptSkinPicture(onDemand), second);
}

TEST_F(SkinPicturesTest, AMissingFileGivesAnEmptyPicture) {
  const auto missing = home_.ProgramDir() / "missing.jpg";
  PreloadSkinPictures({missing});
  EXPECT_TRUE(KeptSkinPicture(missing).isNull());
}

// Large pictures are decoded straight into memory kept for the run: in every format a skin's
// files come in (odd widths, so that rows are padded), they read as an ordinary decode does, and
// a mask stays one bit a pixel.
TEST_F(SkinPicturesTest, LargePicturesKeptForTheRunReadAsOrdinaryOnesInEveryFormat) {
  QImage source(1171, 587, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      source.setPixel(x, y, (x / 7 + y / 5) % 3 == 0 ? 0xFFFFFF : qRgb(x % 256, y % 256, 90));
    }
  }
  struct Case {
    const char* name;
    QImage image;
    const char* format;
  };
  const Case cases[] = {
      {"big.jpg", source, "JPEG"},
      {"big_grey.jpg", source.convertToFormat(QImage::Format_Grayscale8), "JPEG"},
      {"big.bmp", source, "BMP"},
      {"big_mask.bmp", source.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither), "BMP"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = home_.ProgramDir() / c.name;
    ASSERT_TRUE(c.image.save(QString::fromStdString(file.string()), c.format)) << c.name;
    const QImage ordinary = ReadSkinImage(file);
    const QImage kept = ReadSkinImage(file, kOrdinaryDensity, PixelHome::KeptForTheRun);
    ASSERT_FALSE(ordinary.isNull()) << c.name;
    EXPECT_EQ(kept.format(), ordinary.format()) << c.name;
    EXPECT_EQ(kept, ordinary) << c.name;
  }
  EXPECT_EQ(KeptSkinMask(home_.ProgramDir() / "big_mask.bmp").depth(), 1);
}

}  // namespace
}  // namespace ui
