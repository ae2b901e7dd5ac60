/*
 * Checks how buttons, arrows and labels get their rectangles from a layout file and which part of
 * a skin picture they then show. The fixture writes pictures whose pixels encode their own
 * coordinates, a layout file and a host window with a loud backdrop. A test places a control on
 * the host and reads pixels back: red and green tell the place in the picture, blue tells the
 * file, and the backdrop shows where nothing was drawn.
 */
#include "ui/controls/skin_placement.hpp"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QLabel>

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_home.hpp"
#include "ui/controls/skin_image_set.hpp"

namespace ui {
namespace {

// Its red of 255 occurs in no coded picture, whose x stops at 159, so the two cannot be confused.
constexpr QRgb kBackdrop = 0xFF00FF;

// A picture file whose pixel (x, y) is (x, y, code).
void WriteCodedPicture(const std::filesystem::path& file, int code) {
  // Both sides stay below 256 so that x and y each fit into one colour channel.
  QImage image(160, 120, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, code));
  }
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

class SkinPlacementTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    std::filesystem::create_directories(skins_);
    WriteCodedPicture(skins_ / "t_normal.bmp", 10);
    // no t_over.bmp: the hover look is blank
    WriteCodedPicture(skins_ / "t_down.bmp", 30);
    WriteCodedPicture(skins_ / "t_disable.bmp", 40);
    WriteCodedPicture(skins_ / "Arrow.bmp", 60);
    zelvor_test::WriteFile(layout_,
                           "[BUTTONINFO]\r\n"
                           "CONTROL_OK=10,20,30,40\r\n"
                           "CONTROL_CANCEL=1,1,80,20\r\n"
                           "LEFT_ARROW=50,60,26,40\r\n"
                           "[BUTTONINFO2]\r\n"
                           "UP_ARROW_LEFT2=9,57,26,40\r\n"
                           "DOWN_ARROW_LEFT1=43,9,26,40\r\n");
    set_ = LoadSkinImageSet(skins_, "t_normal.bmp", "t_over.bmp", "t_down.bmp", "t_disable.bmp");

    QPalette palette = host_.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackdrop));
    host_.setPalette(palette);
    host_.setAutoFillBackground(true);
    host_.resize(200, 200);
    host_.show();
  }

  // Grabs the host over the control's area, not the control alone, so a blank look lets the host's
  // backdrop through. x and y count from the control's corner.
  QRgb ShownAt(const QWidget& control, int x, int y) {
    return host_.grab(control.geometry()).toImage().pixel(x, y) & 0xFFFFFF;
  }

  zelvor_test::TempHome home_;
  std::filesystem::path skins_ = home_.ProgramDir() / "Skins";
  std::filesystem::path layout_ = skins_ / "Main.ini";
  SkinImageSet set_;
  QWidget host_;
};

TEST_F(SkinPlacementTest, PlacesAButtonAtItsRectAndShowsThePicturesFromOnePixelBefore) {
  CPngButton button(&host_);
  button.show();  // made after the window was shown
  const app::SkinRect rect =
      PlaceSkinned(button, layout_, app::kSkinButtons, "CONTROL_OK", set_.With(set_.pressed));
  EXPECT_EQ(rect, (app::SkinRect{10, 20, 30, 40}));
  EXPECT_EQ(button.geometry(), QRect(10, 20, 30, 40));
  EXPECT_TRUE(button.isEnabled());
  // The picture starts one pixel before the button's place: (10 - 1, 20 - 1) is (9, 19). The
  // button's last pixel adds (29, 39), which gives (38, 58).
  EXPECT_EQ(ShownAt(button, 0, 0), qRgb(9, 19, 10) & 0xFFFFFF);
  EXPECT_EQ(ShownAt(button, 29, 39), qRgb(38, 58, 10) & 0xFFFFFF);
}

TEST_F(SkinPlacementTest, AnUnusedOrMissingRectDisablesTheButtonWhateverItsSize) {
  struct Case {
    const char* key;
    QRect geometry;
  } const cases[] = {{"CONTROL_CANCEL", QRect(1, 1, 80, 20)}, {"CONTROL_HELP", QRect(1, 1, 1, 1)}};
  for (const Case& c : cases) {
    CPngButton button(&host_);
    button.show();  // made after the window was shown
    PlaceSkinned(button, layout_, app::kSkinButtons, c.key, set_.With(nullptr));
    EXPECT_FALSE(button.isEnabled()) << c.key;
    EXPECT_EQ(button.geometry(), c.geometry) << c.key;
  }
}

TEST_F(SkinPlacementTest, AMissingPictureGivesABlankLookAndIsLoadedOnlyOnce) {
  ASSERT_NE(set_.hover, nullptr);
  EXPECT_TRUE(set_.hover->isNull());
  EXPECT_EQ(
      LoadSkinImageSet(skins_, "t_normal.bmp", "t_over.bmp", "t_down.bmp", "t_disable.bmp").normal,
      set_.normal);

  CPngButton button(&host_);
  button.show();  // made after the window was shown
  PlaceSkinned(button, layout_, app::kSkinButtons, "CONTROL_OK", set_.With(set_.normal));
  QEnterEvent enter(QPointF(5, 5), QPointF(15, 25), QPointF(15, 25));
  QApplication::sendEvent(&button, &enter);
  ASSERT_TRUE(button.IsHovered());
  EXPECT_EQ(ShownAt(button, 0, 0), kBackdrop);
  EXPECT_EQ(ShownAt(button, 15, 20), kBackdrop);
}

TEST_F(SkinPlacementTest, OtherControlsAreMovedAndSizedOrOnlyMoved) {
  QLabel sized(&host_), moved(&host_);
  // A size unlike the rect's 30 by 40 shows that PlaceAt leaves it alone.
  moved.resize(50, 12);
  PlaceControl(sized, layout_, app::kSkinButtons, "CONTROL_OK");
  PlaceAt(moved, layout_, app::kSkinButtons, "CONTROL_OK");
  EXPECT_EQ(sized.geometry(), QRect(10, 20, 30, 40));
  EXPECT_EQ(moved.geometry(), QRect(10, 20, 50, 12));
}

TEST_F(SkinPlacementTest, AnArrowTakesItsRectAndItsOriginByFlipAndState) {
  const QPixmap& arrow = KeptSkinPicture(skins_ / "Arrow.bmp");
  CPngButton button(&host_);
  button.show();  // made after the window was shown
  // The rect returned is the picture origin, here from UP_ARROW_LEFT2, while the button itself
  // sits at LEFT_ARROW. The origin (9, 57) shows the picture from (8, 56) on.
  EXPECT_EQ(PlaceArrow(button, layout_, app::ArrowSide::Left, true, 1, &arrow),
            (app::SkinRect{9, 57, 26, 40}));
  EXPECT_EQ(button.geometry(), QRect(50, 60, 26, 40));
  EXPECT_EQ(ShownAt(button, 0, 0), qRgb(8, 56, 60) & 0xFFFFFF);
  button.setEnabled(false);  // one picture serves every state
  EXPECT_EQ(ShownAt(button, 0, 0), qRgb(8, 56, 60) & 0xFFFFFF);

  // Without the flip and in state 0 the origin comes from DOWN_ARROW_LEFT1: (43, 9) shows the
  // picture from (42, 8) on.
  EXPECT_EQ(PlaceArrow(button, layout_, app::ArrowSide::Left, false, 0, &arrow),
            (app::SkinRect{43, 9, 26, 40}));
  EXPECT_EQ(ShownAt(button, 0, 0), qRgb(42, 8, 60) & 0xFFFFFF);
}

}  // namespace
}  // namespace ui
