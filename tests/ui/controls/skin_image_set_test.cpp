/*
 * Checks that skin pictures are handed out by a stable address: a picture can be requested before
 * it is decoded, and CompleteSkinPictures later fills the same object. The tests write small BMP
 * files into a temporary home and compare both sizes and pointers.
 */
#include "ui/controls/skin_image_set.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_home.hpp"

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

}  // namespace
}  // namespace ui
