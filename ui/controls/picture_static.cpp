#include "ui/controls/picture_static.hpp"

#include <QMouseEvent>

namespace ui {

PictureStatic::PictureStatic(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureStatic::SetPicture(const QPixmap& picture) {
  setPixmap(picture);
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
