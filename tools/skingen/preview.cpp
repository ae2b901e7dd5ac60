/*
 * Builds two pictures for checking the skin by eye: a sheet of all pictures with captions, and the
 * main window with its control rectangles outlined. ContactSheet first has PlaceAll assign every
 * picture a box, because the sheet cannot be created until the total height is known, and then
 * paints into those boxes. MainWindowRects works on its own from the layout.
 */
#include "tools/skingen/preview.hpp"

#include <algorithm>

#include "tools/skingen/paint_kit.hpp"

namespace skingen {
namespace {

const QColor kSheetBackground(0x3b, 0x3e, 0x44);
const QColor kSheetText(0xf0, 0xf0, 0xf0);
constexpr int kSheetWidth = 1800;
constexpr int kMargin = 16;
constexpr int kLabelHeight = 18;

bool IsWholeWindow(const QImage& image) {
  return image.width() >= 400;
}

// Small pictures are shown enlarged so that their detail can be judged.
int ZoomFor(const QImage& image) {
  // Both sides must be small for the triple size: 60 by 60 gets 3, while 40 by 80 fails on height
  // and gets 2.
  if (image.width() <= 64 && image.height() <= 64) return 3;
  if (image.width() <= 220) return 2;
  return 1;
}

struct Placement {
  // Position in the caller's vector, needed because boxes are handed out in a different order from
  // the pictures.
  int index;
  QRect box;  // picture, the label below it
};

std::vector<Placement> PlaceAll(const std::vector<NamedPicture>& pictures, int& height) {
  std::vector<Placement> out;
  int x = kMargin, y = kMargin, rowHeight = 0;
  const auto place = [&](int index, QSize size) {
    // Starts a new row when the picture would pass x = 1784. The second test stops a picture wider
    // than a row from leaving an empty row above it, since it is already at the start.
    if (x + size.width() > kSheetWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + kLabelHeight + kMargin;
      rowHeight = 0;
    }
    out.push_back({index, QRect(QPoint(x, y), size)});
    // Reserves at least 150 pixels, the same minimum ContactSheet gives the caption.
    x += std::max(size.width(), 150) + kMargin;
    rowHeight = std::max(rowHeight, size.height());
  };
  // Whole-window pictures first at half size, two to a row, then the small pictures.
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    const QImage& image = pictures[i].image;
    if (IsWholeWindow(image)) place(i, image.size() * 0.5);
  }
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    const QImage& image = pictures[i].image;
    if (!IsWholeWindow(image)) place(i, image.size() * ZoomFor(image));
  }
  // Adds the last row, which no wrap has counted. With no pictures this gives 16 + 0 + 18 + 16 =
  // 50, so the sheet still has a valid size.
  height = y + rowHeight + kLabelHeight + kMargin;
  return out;
}

QColor OutlineFor(Look look) {
  switch (look) {
    case Look::kNone:
      return QColor(0x4d, 0xd0, 0xe1);
    case Look::kBankPlate:
    case Look::kFlipPlate:
      return QColor(0xff, 0x40, 0xc0);
    case Look::kFlipStrip:
      return QColor(0xff, 0xeb, 0x3b);
    default:
      break;
  }
  return QColor(0x7c, 0xff, 0x7c);
}

}  // namespace

QImage ContactSheet(const std::vector<NamedPicture>& pictures) {
  int height = 0;
  const std::vector<Placement> placed = PlaceAll(pictures, height);
  QImage sheet = NewPicture(kSheetWidth, height, kSheetBackground);
  QPainter p(&sheet);
  Prepare(p);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const Placement& pl : placed) {
    const NamedPicture& pic = pictures[pl.index];
    if (pic.image.hasAlphaChannel()) {
      // Show transparency on a checkerboard.
      for (int y = 0; y < pl.box.height(); y += 8) {
        for (int x = 0; x < pl.box.width(); x += 8) {
          p.fillRect(QRect(pl.box.x() + x, pl.box.y() + y, 8, 8),
                     ((x + y) / 8) % 2 ? QColor(0x55, 0x55, 0x55) : QColor(0x77, 0x77, 0x77));
        }
      }
    }
    // Small opaque pictures are enlarged without smoothing so single pixels stay visible; halved
    // windows and pictures with transparency are smoothed.
    const bool pixelated = !IsWholeWindow(pic.image) && !pic.image.hasAlphaChannel();
    p.setRenderHint(QPainter::SmoothPixmapTransform, !pixelated);
    p.drawImage(pl.box, pic.image);
    const QString caption = QStringLiteral("%1  %2\u00d7%3")
                                .arg(pic.name)
                                .arg(pic.image.width())
                                .arg(pic.image.height());
    DrawText(p, QRectF(pl.box.left(), pl.box.bottom() + 2, std::max(pl.box.width(), 150), 16),
             caption, SansFont(11), kSheetText, Qt::AlignLeft | Qt::AlignTop);
  }
  return sheet;
}

QImage MainWindowRects(const WindowLayout& main, const QImage& normal) {
  QImage image = normal.convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  Prepare(p);
  for (const SkinControl& c : main.controls) {
    // Look-only elements have no key, and unused controls are all parked at (1, 1).
    if (c.key.isEmpty() || IsUnused(c.rect)) continue;
    p.setPen(QPen(OutlineFor(c.look), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(c.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    if (c.look == Look::kNone) {
      DrawText(p, QRectF(c.rect).adjusted(2, 0, 0, 0), c.key, SansFont(8), OutlineFor(c.look),
               Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  return image;
}

}  // namespace skingen
