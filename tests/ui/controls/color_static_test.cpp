/*
 * Draws a label over a coloured host window and counts exact colours in the grabbed picture, which
 * tells the text from the window showing through behind it.
 */
#include "ui/controls/color_static.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/qt_application.hpp"

namespace ui {
namespace {

TEST(ColorStatic, ItsTextFloatsOverTheWindowInItsOwnColour) {
  zelvor_test::TestApplication();
  QWidget host;
  QPalette palette = host.palette();
  palette.setColor(QPalette::Window, QColor(0x10, 0x20, 0x30));
  host.setPalette(palette);
  host.setAutoFillBackground(true);
  host.resize(120, 40);
  ColorStatic label(&host);
  label.setGeometry(0, 0, 120, 40);
  label.setText("MMMM");
  label.SetFontHeight(24);
  host.show();

  const auto count = [&](QRgb colour) {
    // Grabs the host rather than the label, so the picture includes the window's own fill under
    // the text.
    const QImage shown = host.grab().toImage();
    int n = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) n += (shown.pixel(x, y) & 0xFFFFFF) == colour;
    }
    return n;
  };
  EXPECT_GT(count(0xFFFFFF), 0);  // white unless told otherwise
  // More than 2400 of the 4800 pixels must keep the window colour, so a label that filled its own
  // background would fail.
  EXPECT_GT(count(0x102030), 120 * 40 / 2);
  label.SetTextColor(QColor(0, 255, 0));
  EXPECT_EQ(count(0xFFFFFF), 0);
  EXPECT_GT(count(0x00FF00), 0);
}

}  // namespace
}  // namespace ui
