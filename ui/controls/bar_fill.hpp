// Fills the bars of key frames (thin rectangles) with opaque colours, pixel for pixel as
// QPainter::fillRect fills them. Qt fills a rectangle one row at a time through its pixel
// functions, a call for every two pixels of a two-pixel bar; where the painter maps its
// coordinates one to one onto a 32-bit image that nothing else shares, the bars' pixels are
// written here instead. Elsewhere (a scaled screen, another surface) the painter fills them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace ui {

class BarFill {
 public:
  // Only what lies within `allowed` (painter coordinates, where the painter may paint now) is
  // filled. The painter must stay as it is while the fill lives.
  BarFill(QPainter& painter, const QRect& allowed);

  void Fill(const QRect& bar, const QColor& colour);

 private:
  QPainter& painter_;
  QRect allowed_;
  // The surface's pixels where they are written here, and where the painter's origin lies on them.
  QImage* pixels_ = nullptr;
  uchar* bits_ = nullptr;
  QPoint origin_;
};

}  // namespace ui
