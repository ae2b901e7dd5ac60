/*
 * Checks that a skinned dialog takes its size, background and window shape from the pictures its
 * layout names, lets them go on closing, follows a drag and finds its controls by number. SetUp
 * writes the pictures into a temporary home; a test then writes the [SCREEN] entries it needs with
 * Screen, before it makes the dialog. Results are read back from the native window's mask, a
 * grabbed image or the scripted messages. The last two tests pass images made in memory to
 * RegionFromMask, where pure white is cut away and other colours stay window.
 */
#include "ui/controls/base_dialog.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QWindow>

#include "platform/qt/window_system.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/scripted_prompts.hpp"
#include "tests/support/temp_home.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

// No alpha byte here: a pixel read from an image is masked with 0xFFFFFF, or the constant joined
// with 0xFF000000, before the two can be equal.
constexpr QRgb kBlue = 0x2040C0;
constexpr QRgb kWhite = 0xFFFFFF;

// A failed ASSERT only leaves this function: the test is marked as failed, but the caller goes on.
// BMP keeps colours exact, which the nearly white mask pixel depends on.
void Save(const QImage& image, const std::filesystem::path& file) {
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

// The shape the window system is given for the dialog's window, which is made when it shows.
QRegion NativeShape(CBaseDialog& dialog) {
  dialog.show();
  return dialog.windowHandle()->mask();
}

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

class BaseDialogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    std::filesystem::create_directories(skins_);
    Save(Filled({120, 80}, kBlue), skins_ / "bg.bmp");
    QImage mask = Filled({120, 80}, 0x000000);
    // The white square covers 10 to 19 in both directions: (10, 19) lies in its last row and is
    // cut out, (20, 15) is just past it and stays.
    for (int y = 10; y < 20; ++y) {
      for (int x = 10; x < 20; ++x) mask.setPixel(x, y, kWhite);
    }
    mask.setPixel(0, 0, kWhite);
    mask.setPixel(1, 0, 0xFEFFFF);  // nearly white is still window
    Save(mask, skins_ / "mask.bmp");
    Save(Filled({120, 80}, kWhite), skins_ / "white.bmp");
  }

  void Screen(const std::string& entries) {
    zelvor_test::WriteFile(layout_, "[SCREEN]\r\n" + entries);
  }

  // Members are made in the order they stand: skins_ needs home_, and layout_ needs skins_.
  zelvor_test::TempHome home_;
  std::filesystem::path skins_ = home_.ProgramDir() / "Skins";
  std::filesystem::path layout_ = skins_ / "Main.ini";
};

TEST_F(BaseDialogTest, TakesTheBackgroundsSizeAndTheMasksShape) {
  Screen("Main=bg.bmp\r\nMask=mask.bmp\r\n");
  CBaseDialog dialog(nullptr, layout_, skins_);
  dialog.InitDialog();
  EXPECT_EQ(dialog.size(), QSize(120, 80));
  const QRegion shape = NativeShape(dialog);
  // Where the window system cuts the window, its controls' painting is not clipped to the shape
  // as well (a widget mask would clip each of them, at every frame of the lighting preview).
  EXPECT_TRUE(dialog.mask().isEmpty());
  EXPECT_TRUE(shape.contains(QPoint(5, 5)));
  EXPECT_TRUE(shape.contains(QPoint(1, 0)));
  EXPECT_TRUE(shape.contains(QPoint(119, 79)));
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));
  EXPECT_FALSE(shape.contains(QPoint(15, 15)));
  EXPECT_FALSE(shape.contains(QPoint(10, 19)));
  EXPECT_TRUE(shape.contains(QPoint(20, 15)));
  EXPECT_EQ(dialog.grab().toImage().pixel(50, 50) & 0xFFFFFF, kBlue);
}

// Where a mask does not cut the surface (Wayland), the window shows nothing outside its shape:
// those pixels are transparent, not the background's, and the window is still shaped for clicks.
TEST_F(BaseDialogTest, WhereMasksDoNotCutTheSurfaceOnlyTheShapeIsDrawn) {
  Screen("Main=bg.bmp\r\nMask=mask.bmp\r\n");
  // Declared before the dialog, so that it is in force from the dialog's construction until after
  // its destruction.
  const platform::ScopedWindowSystem wayland(
      {.masksCutWindows = false, .windowsGoWhereAsked = false});
  CBaseDialog dialog(nullptr, layout_, skins_);
  dialog.InitDialog();
  EXPECT_FALSE(dialog.mask().contains(QPoint(15, 15)));
  const QImage drawn = dialog.grab().toImage();
  ASSERT_TRUE(drawn.hasAlphaChannel());
  EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(drawn.pixel(15, 15)), 0);
  EXPECT_EQ(drawn.pixel(50, 50), 0xFF000000 | kBlue);
  EXPECT_EQ(drawn.pixel(1, 0), 0xFF000000 | kBlue);
}

TEST_F(BaseDialogTest, AMaskWithoutShapeLeavesTheWindowRectangular) {
  // The white mask would cut away every pixel and the absent one cannot be loaded. Either way the
  // window gets no mask, and an empty one on a QWindow means the full rectangle.
  for (const char* mask : {"white.bmp", "absent.bmp"}) {
    Screen(std::string("Main=bg.bmp\r\nMask=") + mask + "\r\n");
    CBaseDialog dialog(nullptr, layout_, skins_);
    dialog.InitDialog();
    EXPECT_TRUE(NativeShape(dialog).isEmpty()) << mask;
    EXPECT_EQ(dialog.size(), QSize(120, 80)) << mask;
  }
}

TEST_F(BaseDialogTest, WithoutAMaskKeyTheBackgroundIsTheMask) {
  Screen("Main=bg.bmp\r\n");
  CBaseDialog dialog(nullptr, layout_, skins_);
  dialog.InitDialog();
  // The blue background has no white pixel to cut, so the shape is the full 120 by 80 region, not
  // an empty one as above. An empty xored means that both regions cover the same points.
  EXPECT_TRUE(NativeShape(dialog).xored(QRegion(0, 0, 120, 80)).isEmpty());
}

TEST_F(BaseDialogTest, ABackgroundThatCannotBeLoadedEndsTheProgramWithExitCodeZero) {
  // In this style the child process starts the test program anew and runs up to the EXPECT_EXIT,
  // instead of going on as a fork of a process where Qt may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Screen("Main=absent.jpg\r\n");
  EXPECT_EXIT(
      {
        CBaseDialog dialog(nullptr, layout_, skins_);
        dialog.InitDialog();
      },
      testing::ExitedWithCode(0), "");
}

// A dialog opened from the main window must not take the program, and the user's unapplied
// edits, with it: it names the picture and stays closed.
TEST_F(BaseDialogTest, ADialogWhoseBackgroundIsMissingSaysSoAndDoesNotOpen) {
  zelvor_test::ScriptedPrompts prompts;
  Screen("Main=absent.jpg\r\n");
  CBaseDialog dialog(nullptr, layout_, skins_, MissingPicture::Refuse);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  dialog.show();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Initialised());
  const std::vector<std::string> messages = prompts.MessagesSoFar();
  // One message from exec() and one from show(): each attempt to open reports anew. The ASSERT
  // also guards messages[0].
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find((skins_ / "absent.jpg").string()), std::string::npos) << messages[0];
}

TEST_F(BaseDialogTest, ClosingReleasesThePicturesAndTheNextOpeningLoadsThemAgain) {
  Screen("Main=bg.bmp\r\nMask=mask.bmp\r\n");
  CBaseDialog dialog(nullptr, layout_, skins_);
  dialog.show();
  EXPECT_TRUE(dialog.Initialised());
  EXPECT_FALSE(dialog.Background().isNull());
  EXPECT_TRUE(dialog.Shape().has_value());
  dialog.reject();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.Background().isNull());
  EXPECT_FALSE(dialog.Shape().has_value());
  dialog.show();
  EXPECT_FALSE(dialog.Background().isNull());
  dialog.accept();
}

void SendMouse(QWidget& target, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
  // The event goes straight to `target`, without the window system's choice of the widget under
  // the pointer. The global position is worked out at this moment, so it counts from where the
  // window stands after earlier moves.
  QMouseEvent event(type, QPointF(local), QPointF(target.mapToGlobal(local)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

TEST_F(BaseDialogTest, APressOnItsOwnSurfaceDragsTheWindowAndOneOnAControlDoesNot) {
  Screen("Main=bg.bmp\r\n");
  CBaseDialog dialog(nullptr, layout_, skins_);
  constexpr int kButtonId = 1001;
  auto& button = dialog.AddControl<CPngButton>(kButtonId);
  button.setGeometry(60, 40, 20, 20);
  dialog.show();
  dialog.move(100, 100);

  SendMouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
  // The move reaches the dialog with the left button held, yet must not drag, since the press went
  // to the button.
  SendMouse(dialog, QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton);
  SendMouse(button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
  EXPECT_EQ(dialog.pos(), QPoint(100, 100));

  // The pointer goes from (10, 10) to (40, 25), so the window moves by (30, 15), from (100, 100)
  // to (130, 115). It has then caught up with the pointer, which is why the release is at (10, 10)
  // again.
  SendMouse(dialog, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
  SendMouse(dialog, QEvent::MouseMove, QPoint(40, 25), Qt::LeftButton);
  SendMouse(dialog, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
  EXPECT_EQ(dialog.pos(), QPoint(130, 115));
  dialog.hide();
}

TEST_F(BaseDialogTest, KeepsItsControlsByControlId) {
  constexpr int kApplyId = 1006;
  constexpr int kSliderId = 1172;
  constexpr int kNoSuchId = 1999;
  CBaseDialog dialog(nullptr, layout_, skins_);
  auto& apply = dialog.AddControl<CPngButton>(kApplyId);
  auto& slider = dialog.AddControl<CBitmapSlider>(kSliderId);
  EXPECT_EQ(dialog.Control(kApplyId), &apply);
  EXPECT_EQ(dialog.ControlAs<CPngButton>(kApplyId), &apply);
  EXPECT_EQ(dialog.ControlAs<CBitmapSlider>(kApplyId), nullptr);
  EXPECT_EQ(dialog.ControlAs<CBitmapSlider>(kSliderId), &slider);
  EXPECT_EQ(dialog.Control(kNoSuchId), nullptr);
  EXPECT_EQ(ControlIdOf(slider), kSliderId);
  EXPECT_EQ(OwnerDialog(slider), &dialog);
  // Deleting a child also takes it out of its parent's children, so the dialog will not delete it
  // again. Its id must be forgotten too, or Control would return a dangling pointer.
  delete &apply;
  EXPECT_EQ(dialog.Control(kApplyId), nullptr);
}

TEST(RegionFromMask, UnitesRowsOfRunsAcrossManyBatches) {
  zelvor_test::TestApplication();
  // A checkerboard: 5000 runs of one pixel, more than two batches.
  QImage board(100, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) board.setPixel(x, y, (x + y) % 2 ? kWhite : 0x000000);
  }
  const std::optional<QRegion> region = RegionFromMask(board);
  ASSERT_TRUE(region.has_value());
  int mismatches = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x)
      mismatches += region->contains(QPoint(x, y)) != ((x + y) % 2 == 0);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_FALSE(RegionFromMask(QImage()).has_value());
}

// The same shape, whatever format the mask was decoded in: a one-bit mask (either bit order), one
// of indexed colours with a colour left out of its table (black), and full colour; at both
// densities.
TEST(RegionFromMask, EveryFormatOfTheSameMaskGivesTheSameShape) {
  zelvor_test::TestApplication();
  // A row of 24 one-bit pixels takes 3 bytes, but QImage pads rows to 4, so the last byte of each
  // must not be read as pixels.
  QImage colour(24, 10, QImage::Format_RGB32);
  for (int y = 0; y < colour.height(); ++y) {
    for (int x = 0; x < colour.width(); ++x) {
      colour.setPixel(x, y, (x * x + y) % 7 < 3 ? kWhite : 0x204080);
    }
  }
  QImage indexed = colour.convertToFormat(QImage::Format_Indexed8);
  indexed.setColorCount(1);  // only white has a colour: the other index draws black
  // White is expected at index 0, as the pixel at (0, 0) is white (0 % 7 < 3). Were it the other
  // index, the shortened table would have kept the wrong colour.
  ASSERT_EQ(indexed.color(0), QColor(Qt::white).rgb());
  const QImage formats[] = {colour.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither),
                            colour.convertToFormat(QImage::Format_MonoLSB, Qt::ThresholdDither),
                            indexed, colour};
  for (const qreal density : {1.0, 2.0}) {
    QImage expected = colour;
    expected.setDevicePixelRatio(density);
    const std::optional<QRegion> shape = RegionFromMask(expected);
    ASSERT_TRUE(shape.has_value());
    // Taken by value, so the density is set on a copy and the list stays unchanged.
    for (QImage mask : formats) {
      mask.setDevicePixelRatio(density);
      const std::optional<QRegion> region = RegionFromMask(mask);
      ASSERT_TRUE(region.has_value()) << mask.format();
      EXPECT_TRUE(region->xored(*shape).isEmpty())
          << "format " << mask.format() << " at " << density;
    }
  }
}

}  // namespace
}  // namespace ui
