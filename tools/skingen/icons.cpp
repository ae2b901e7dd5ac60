/*
 * Paints the square tray and application icons, each a rounded gradient tile with a keyboard mark
 * on a transparent image. All shapes use 64-unit coordinates, and the painter is scaled once to
 * the requested size before anything is drawn. The tray variants differ in the colours of the mark
 * and in an extra badge.
 */
#include "tools/skingen/icons.hpp"

#include <QLinearGradient>
#include <QPainter>

#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/palette.hpp"

namespace skingen {
namespace {

QImage Transparent(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the corners outside the tile need this clearing.
  image.fill(Qt::transparent);
  return image;
}

// A keyboard in bold strokes on a 64-unit grid, legible at tray sizes.
void DrawKeyboardMark(QPainter& p, const QColor& ink, const QColor& keys) {
  p.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(7, 17, 50, 32), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(keys);
  // The rows run from 13.5 to 50.5 and from 17.5 to 46.5, so both are centred on x = 32.
  for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(13.5 + i * 8, 23, 5, 5), 1.2, 1.2);
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(17.5 + i * 8, 31, 5, 5), 1.2, 1.2);
  p.drawRoundedRect(QRectF(19, 39.5, 26, 4.5), 2, 2);
}

void DrawTile(QPainter& p, double size, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, 0, 0, size);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.22, size * 0.22);
}

}  // namespace

QImage DrawTrayIcon(TrayIcon which, int size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  Prepare(p);
  p.scale(size / 64.0, size / 64.0);
  DrawTile(p, 64, QColor(0x26, 0x29, 0x30), QColor(0x16, 0x18, 0x1c));
  if (which == TrayIcon::kNoKeyboard) {
    DrawKeyboardMark(p, QColor(0xa3, 0xaa, 0xb5), QColor(0x7a, 0x81, 0x8c));
    return image;
  }
  DrawKeyboardMark(p, colour::kAccent, colour::kAccentLight);
  if (which == TrayIcon::kSpecial) {
    // A bright badge in the corner marks the keyboard's special state.
    p.setPen(QPen(QColor(0x16, 0x18, 0x1c), 3));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(QPointF(50, 14), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kAccent);
    p.drawEllipse(QPointF(50, 14), 5, 5);
  }
  return image;
}

QImage DrawApplicationIcon(int size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  Prepare(p);
  p.scale(size / 64.0, size / 64.0);
  DrawTile(p, 64, QColor(0x2b, 0x2f, 0x37), QColor(0x12, 0x14, 0x18));
  p.setPen(QPen(QColor(0xff, 0xff, 0xff, 28), 1));
  p.setBrush(Qt::NoBrush);
  // Inset by 1.5 so that the 1-unit line covers 1 to 2, just inside the tile's edge.
  p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 14, 14);
  DrawKeyboardMark(p, colour::kAccent, QColor(0xf4, 0xf5, 0xf7));
  return image;
}

}  // namespace skingen
