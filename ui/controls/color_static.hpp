// A label whose text floats over the skin picture: no background of its own, text in its own
// colour (white unless set).
#pragma once

#include <QColor>
#include <QLabel>

namespace ui {

class ColorStatic : public QLabel {
 public:
  explicit ColorStatic(QWidget* parent = nullptr);

  void SetTextColor(const QColor& colour);
  // The font's height in pixels.
  void SetFontHeight(int pixels);
  QColor TextColor() const;
};

}  // namespace ui
