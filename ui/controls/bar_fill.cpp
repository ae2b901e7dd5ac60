#include "ui/controls/bar_fill.hpp"

#include <QPaintEngine>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Formats in which an opaque colour is the one 32-bit value 0xFFRRGGBB.
bool HoldsOpaqueColoursAsIs(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

bool WholePixels(qreal offset) {
  return offset == std::floor(offset);
}

// The image the painter draws on, where its coordinates are that image's pixels moved by whole
// pixels and the painter would store a fill's colour unchanged.
QImage* PixelsOneToOne(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return nullptr;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxTranslate || !WholePixels(toDevice.dx()) ||
      !WholePixels(toDevice.dy())) {
    return nullptr;
  }
  if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return nullptr;
  }
  auto* image = static_cast<QImage*>(device);
  // Written while shared, the pixels would change every copy of the image.
  if (!HoldsOpaqueColoursAsIs(image->format()) || !image->isDetached()) return nullptr;
  return image;
}

}  // namespace

BarFill::BarFill(QPainter& painter, const QRect& allowed)
    : painter_(painter), allowed_(allowed), pixels_(PixelsOneToOne(painter)) {
  if (pixels_ == nullptr) return;
  bits_ = pixels_->bits();
  const QTransform toDevice = painter.deviceTransform();
  origin_ = QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
}

void BarFill::Fill(const QRect& bar, const QColor& colour) {
  const QRect within = bar & allowed_;
  if (within.isEmpty()) return;
  if (pixels_ == nullptr || colour.alpha() != 255) {
    painter_.fillRect(within, colour);
    return;
  }
  const QRect target = within.translated(origin_) & pixels_->rect();
  const QRgb value = colour.rgba();
  const qsizetype stride = pixels_->bytesPerLine();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits_ + y * stride);
    std::fill_n(row + target.left(), target.width(), value);
  }
}

}  // namespace ui
