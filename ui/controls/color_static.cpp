/*
 * Stores the text colour in the palette and the size in the font, leaving the painting to QLabel.
 */
#include "ui/controls/color_static.hpp"

#include <algorithm>
#include <cstdlib>

namespace ui {

ColorStatic::ColorStatic(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(false);
  SetTextColor(Qt::white);
}

void ColorStatic::SetTextColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
  update();
}

void ColorStatic::SetFontHeight(int pixels) {
  QFont f = font();
  // -12 gives 12 pixels and 0 gives 1, because Qt rejects pixel sizes below 1.
  f.setPixelSize(std::max(1, std::abs(pixels)));
  setFont(f);
  update();
}

QColor ColorStatic::TextColor() const {
  return palette().color(QPalette::WindowText);
}

}  // namespace ui
