#include "ui/controls/skin_picture.hpp"

#include <QImageReader>
#include <QString>
#include <vector>

namespace ui {
namespace {

constexpr QRgb kTransparent = 0xFFFFFF;

bool Transparent(QRgb pixel) {
  return (pixel & 0xFFFFFF) == kTransparent;
}

QImage Decoded(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  // The skins' JPEGs carry no orientation worth honouring; draw them as stored.
  reader.setAutoTransform(false);
  return reader.read();
}

// A finer mask brought to layout pixels: a layout pixel belongs to the window (black) when any
// of its density x density pixels does.
QImage LayoutMask(const QImage& pixels, int density) {
  QImage layout(pixels.width() / density, pixels.height() / density, QImage::Format_RGB32);
  layout.fill(kTransparent);
  for (int y = 0; y < layout.height() * density; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(layout.scanLine(y / density));
    for (int x = 0; x < layout.width() * density; ++x) {
      if (!Transparent(row[x])) out[x / density] = 0;
    }
  }
  return layout;
}

void Unite(QRegion& region, std::vector<QRect>& batch) {
  if (batch.empty()) return;
  QRegion part;
  part.setRects(batch.data(), static_cast<int>(batch.size()));
  region += part;
  batch.clear();
}

}  // namespace

QPixmap LoadSkinPicture(const std::filesystem::path& file, int density) {
  const QImage image = ReadSkinImage(file, density);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QImage ReadSkinImage(const std::filesystem::path& file, int density) {
  if (density != kOrdinaryDensity) {
    QImage image = Decoded(DensityFile(file, density));
    if (!image.isNull()) {
      image.setDevicePixelRatio(density);
      return image;
    }
  }
  return Decoded(file);
}

void DrawSkinPart(QPainter& painter, const QRect& target, const QPixmap& picture,
                  const QPoint& source) {
  const qreal density = picture.devicePixelRatio();
  // Where picture and screen differ in density (a 150 % screen), Qt shrinks or enlarges the
  // picture as it draws: smoothly, or text and edges break up. Equal densities copy pixels.
  const bool scaled = !qFuzzyCompare(density, painter.device()->devicePixelRatio());
  if (scaled) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  painter.drawPixmap(QRectF(target), picture,
                     QRectF(QPointF(source) * density, QSizeF(target.size()) * density));
  if (scaled) painter.restore();
}

std::optional<QRegion> RegionFromMask(const QImage& mask) {
  if (mask.isNull()) return std::nullopt;
  const int density = qRound(mask.devicePixelRatio());
  QImage pixels = mask.convertToFormat(QImage::Format_RGB32);
  if (density > 1) pixels = LayoutMask(pixels, density);
  QRegion region;
  std::vector<QRect> batch;
  batch.reserve(kMaskRegionBatch);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    int x = 0;
    while (x < pixels.width()) {
      while (x < pixels.width() && Transparent(row[x])) ++x;
      const int start = x;
      while (x < pixels.width() && !Transparent(row[x])) ++x;
      if (x > start) {
        batch.emplace_back(start, y, x - start, 1);
        if (static_cast<int>(batch.size()) == kMaskRegionBatch) Unite(region, batch);
      }
    }
  }
  Unite(region, batch);
  if (region.isEmpty()) return std::nullopt;
  return region;
}

}  // namespace ui
