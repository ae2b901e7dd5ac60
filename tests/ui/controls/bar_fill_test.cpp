#include "ui/controls/bar_fill.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "tests/support/qt_application.hpp"

namespace ui {
namespace {

// Every pixel differs from its neighbours, so a bar one pixel off shows.
QImage Coded(QImage::Format format) {
  QImage image(48, 40, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 5, y * 6, 90));
  }
  return image.convertToFormat(format);
}

const QRect kAllowed(2, 3, 30, 25);  // painter coordinates
const QRect kBars[] = {
    {4, 5, 20, 2},     // within everything
    {4, 5, 2, 18},     // a vertical bar
    {28, 10, 10, 2},   // past the allowed place
    {-20, -10, 30, 30},  // past the image's corner, moved back by the painter
    {40, 40, 5, 5},    // outside the allowed place
};

// The bars filled as the painter fills them, clipped to the allowed place.
QImage FilledByThePainter(QImage image, const QTransform& move, const QColor& colour) {
  QPainter painter(&image);
  painter.setTransform(move);
  painter.setClipRect(kAllowed);
  for (const QRect& bar : kBars) painter.fillRect(bar, colour);
  painter.end();
  return image;
}

QImage FilledHere(QImage image, const QTransform& move, const QColor& colour) {
  QPainter painter(&image);
  painter.setTransform(move);
  BarFill fill(painter, kAllowed);
  for (const QRect& bar : kBars) fill.Fill(bar, colour);
  painter.end();
  return image;
}

TEST(BarFill, FillsThePixelsThePainterWould) {
  zelvor_test::TestApplication();
  const struct {
    const char* name;
    QImage::Format format;
    QTransform move;
    QColor colour;
  } cases[] = {
      {"opaque screen format", QImage::Format_RGB32, QTransform::fromTranslate(3, 4),
       QColor(0x12, 0x34, 0x56)},
      {"see-through window's format", QImage::Format_ARGB32_Premultiplied,
       QTransform::fromTranslate(-1, 2), QColor(0xF0, 0x80, 0x08)},
      {"unpremultiplied", QImage::Format_ARGB32, QTransform::fromTranslate(0, 0), Qt::green},
      // Through the painter from here on.
      {"24-bit pixels", QImage::Format_RGB888, QTransform::fromTranslate(3, 4), Qt::red},
      {"a scaled screen", QImage::Format_RGB32, QTransform::fromScale(1.5, 1.5), Qt::blue},
      {"half a pixel off", QImage::Format_RGB32, QTransform::fromTranslate(0.5, 1), Qt::cyan},
      {"a see-through colour", QImage::Format_RGB32, QTransform::fromTranslate(3, 4),
       QColor(200, 10, 10, 120)},
  };
  for (const auto& c : cases) {
    const QImage image = Coded(c.format);
    EXPECT_EQ(FilledHere(image, c.move, c.colour), FilledByThePainter(image, c.move, c.colour))
        << c.name;
  }
}

}  // namespace
}  // namespace ui
