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
  // One picture is preloaded and the other is not, so completing has to serve both routes.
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
  // Preloading a file that does not exist must not fail; the later lookup gives a null pixmap.
  PreloadSkinPictures({missing});
  EXPECT_TRUE(KeptSkinPicture(missing).isNull());
}

// Large pictures are decoded straight into memory kept for the run: in every format a skin's
// files come in (odd widths, so that rows are padded), they read as an ordinary decode does.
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
}

// A window's shape is the same whether it was worked out ahead on a thread of its own or on
// demand, and one that was preloaded is not worked out again.
TEST_F(SkinPicturesTest, AShapeWorkedOutAheadIsTheShapeOfItsMask) {
  QImage mask(64, 40, QImage::Format_RGB32);
  mask.fill(0xFFFFFF);
  for (int y = 5; y < 30; ++y) {
    for (int x = y; x < 60; ++x) mask.setPixel(x, y, 0x000000);
  }
  const std::filesystem::path ahead = home_.ProgramDir() / "ahead_mask.bmp";
  const std::filesystem::path onDemand = home_.ProgramDir() / "on_demand_mask.bmp";
  const QImage oneBit = mask.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  ASSERT_TRUE(oneBit.save(QString::fromStdString(ahead.string()), "BMP"));
  ASSERT_TRUE(oneBit.save(QString::fromStdString(onDemand.string()), "BMP"));
  const std::optional<QRegion> expected = RegionFromMask(mask);
  ASSERT_TRUE(expected.has_value());

  PreloadSkinShape(ahead);
  const std::optional<QRegion>& preloaded = KeptSkinShape(ahead);
  const std::optional<QRegion>& worked = KeptSkinShape(onDemand);
  ASSERT_TRUE(preloaded.has_value());
  ASSERT_TRUE(worked.has_value());
  EXPECT_EQ(*preloaded, *expected);
  EXPECT_EQ(*worked, *expected);
  EXPECT_EQ(&KeptSkinShape(ahead), &preloaded);
  EXPECT_FALSE(KeptSkinShape(home_.ProgramDir() / "no_mask.bmp").has_value());
}

}  // namespace
}  // namespace ui
