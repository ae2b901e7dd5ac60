#include "ui/controls/picture_static.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/skin_picture.hpp"

namespace ui {

PictureStatic::PictureStatic(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureStatic::SetPicture(const QPixmap& picture) {
  setPixmap(picture);
}

// The picture at its size in layout pixels from the top left corner, sharp at every density of
// picture and screen.
void PictureStatic::paintEvent(QPaintEvent* event) {
  const QPixmap shown = pixmap();
  if (shown.isNull()) return QLabel::paintEvent(event);
  QPainter painter(this);
  DrawSkinPart(painter, QRect(QPoint(0, 0), shown.deviceIndependentSize().toSize()), shown,
               QPoint(0, 0));
}

void PictureStatic::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && clicked_) {
    clicked_();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace ui
