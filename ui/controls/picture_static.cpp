#include "ui/controls/picture_static.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/accessible_controls.hpp"
#include "ui/controls/focus_frame.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {

PictureStatic::PictureStatic(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  InstallAccessibleControls();
}

void PictureStatic::OnClicked(std::function<void()> handler) {
  clicked_ = std::move(handler);
  setFocusPolicy(clicked_ ? Qt::TabFocus : Qt::NoFocus);
}

void PictureStatic::Click() {
  if (clicked_ && isEnabled()) clicked_();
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
  if (hasFocus()) DrawFocusFrame(painter, rect());
}

void PictureStatic::keyPressEvent(QKeyEvent* event) {
  if (clicked_ && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                   event->key() == Qt::Key_Enter)) {
    Click();
    event->accept();
    return;
  }
  QLabel::keyPressEvent(event);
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
