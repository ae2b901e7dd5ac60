#include "ui/controls/skin_picture.hpp"

#include <QImageReader>
#include <QPixelFormat>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/controls/kept_pixel_memory.hpp"

namespace ui {
namespace {

constexpr QRgb kTransparent = 0xFFFFFF;

bool Transparent(QRgb pixel) {
  return (pixel & 0xFFFFFF) == kTransparent;
}

// An image the reader decodes into in place, in memory kept for the run, when the picture is
// large enough to be worth it and its size and format are known before decoding.
QImage KeptTarget(const QImageReader& reader) {
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  if (!size.isValid() || format == QImage::Format_Invalid) return QImage();
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  const qsizetype bytesPerLine = (qsizetype{size.width()} * depth + 31) / 32 * 4;
  const auto bytes = static_cast<std::size_t>(bytesPerLine * size.height());
  if (bytes < kKeptPixelThreshold) return QImage();
  uchar* memory = KeptPixelMemory(bytes);
  if (memory == nullptr) return QImage();
  return QImage(memory, size.width(), size.height(), bytesPerLine, format);
}

QImage Decoded(const std::filesystem::path& file, PixelHome home) {
  QImageReader reader(QString::fromStdString(file.string()));
  // The skins' JPEGs carry no orientation worth honouring; draw them as stored.
  reader.setAutoTransform(false);
  // A reader finding an image of the picture's size and format decodes into it.
  QImage image = home == PixelHome::KeptForTheRun ? KeptTarget(reader) : QImage();
  if (!reader.read(&image)) return QImage();
  return image;
}

// The rows of a mask, pixel by pixel: whether each belongs to the window. A mask of indexed
// colours (a one-bit mask) is read as it is, without a copy in full colour.
class MaskRows {
 public:
  explicit MaskRows(const QImage& mask) {
    if (Indexed(mask.format())) {
      pixels_ = mask;
      const QList<QRgb> colours = mask.colorTable();
      for (int i = 0; i < static_cast<int>(colours.size()) && i < kIndexCount; ++i) {
        opaque_[static_cast<std::size_t>(i)] = !Transparent(colours[i]);
      }
    } else {
      pixels_ = mask.convertToFormat(QImage::Format_RGB32);  // no copy when it already is
    }
  }

  int Width() const { return pixels_.width(); }
  int Height() const { return pixels_.height(); }

  // Marks in `out` (one entry per layout pixel) the pixels of row y that belong to the window,
  // `density` pixels to an entry.
  void MarkRow(int y, int density, std::vector<uint8_t>& out) const {
    const uchar* row = pixels_.constScanLine(y);
    const int width = static_cast<int>(out.size()) * density;
    for (int x = 0; x < width; ++x) {
      if (Opaque(row, x)) out[static_cast<std::size_t>(x / density)] = 1;
    }
  }

 private:
  static constexpr int kIndexCount = 256;

  static bool Indexed(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
  }

  bool Opaque(const uchar* row, int x) const {
    switch (pixels_.format()) {
      case QImage::Format_Mono:
        return opaque_[(row[x >> 3] >> (7 - (x & 7))) & 1];
      case QImage::Format_MonoLSB:
        return opaque_[(row[x >> 3] >> (x & 7)) & 1];
      case QImage::Format_Indexed8:
        return opaque_[row[x]];
      default:
        return !Transparent(reinterpret_cast<const QRgb*>(row)[x]);
    }
  }

  QImage pixels_;
  // An index without a colour draws black: part of the window.
  std::array<bool, kIndexCount> opaque_ = MakeAllOpaque();

  static std::array<bool, kIndexCount> MakeAllOpaque() {
    std::array<bool, kIndexCount> all{};
    all.fill(true);
    return all;
  }
};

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

QImage ReadSkinImage(const std::filesystem::path& file, int density, PixelHome home) {
  if (density != kOrdinaryDensity) {
    QImage image = Decoded(DensityFile(file, density), home);
    if (!image.isNull()) {
      image.setDevicePixelRatio(density);
      return image;
    }
  }
  return Decoded(file, home);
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
  const int density = std::max(1, qRound(mask.devicePixelRatio()));
  const MaskRows pixels(mask);
  std::vector<uint8_t> row(static_cast<std::size_t>(pixels.Width() / density));
  QRegion region;
  std::vector<QRect> batch;
  batch.reserve(kMaskRegionBatch);
  for (int y = 0; y < pixels.Height() / density; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (int fine = 0; fine < density; ++fine) pixels.MarkRow(y * density + fine, density, row);
    const int width = static_cast<int>(row.size());
    int x = 0;
    while (x < width) {
      while (x < width && row[static_cast<std::size_t>(x)] == 0) ++x;
      const int start = x;
      while (x < width && row[static_cast<std::size_t>(x)] != 0) ++x;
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
