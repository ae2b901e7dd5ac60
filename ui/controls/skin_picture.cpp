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

void Unite(QRegion& region, std::vector<QRect>& batch) {
  if (batch.empty()) return;
  QRegion part;
  part.setRects(batch.data(), static_cast<int>(batch.size()));
  region += part;
  batch.clear();
}

}  // namespace

QPixmap LoadSkinPicture(const std::filesystem::path& file) {
  const QImage image = ReadSkinImage(file);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QImage ReadSkinImage(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  // The skins' JPEGs carry no orientation worth honouring; draw them as stored.
  reader.setAutoTransform(false);
  return reader.read();
}

std::optional<QRegion> RegionFromMask(const QImage& mask) {
  if (mask.isNull()) return std::nullopt;
  const QImage pixels = mask.convertToFormat(QImage::Format_RGB32);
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
