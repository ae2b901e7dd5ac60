#include "ui/controls/focus_frame.hpp"

#include <QPen>

namespace ui {
namespace {

constexpr QColor kFocusColour{0xFF, 0x82, 0x00};
constexpr double kFrameWidth = 2.0;
constexpr double kCornerRadius = 3.0;

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& control) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFocusColour, kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  const double inset = kFrameWidth / 2;
  painter.drawRoundedRect(QRectF(control).adjusted(inset, inset, -inset, -inset), kCornerRadius,
                          kCornerRadius);
  painter.restore();
}

}  // namespace ui
