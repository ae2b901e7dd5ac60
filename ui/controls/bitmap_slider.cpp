/*
 * Turns pointer, key and wheel input into a position on a whole-number scale and posts it to the
 * skinned window the slider sits in. Input goes through Clamped and MoveTo, which stores the
 * position and asks for a repaint, and then through Notify. SetRange and SetPosition change the
 * position without a message, while Choose sends one as a user's move does. The picture doesn't
 * follow the position by itself: the owner has to supply another one.
 */
#include "ui/controls/bitmap_slider.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>

#include "ui/controls/accessible_controls.hpp"
#include "ui/controls/focus_frame.hpp"
#include "ui/controls/base_dialog.hpp"

namespace ui {

CBitmapSlider::CBitmapSlider(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessibleControls();
  setMouseTracking(true);
}

void CBitmapSlider::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  if (!picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
  update();
}

void CBitmapSlider::ReplacePicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

// A range given backwards, such as 100 to 0, is kept as it stands and makes the scale run the
// other way.
void CBitmapSlider::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = Clamped(position_);
  update();
}

void CBitmapSlider::SetPage(int page) {
  page_ = page;
}

void CBitmapSlider::SetVertical(bool vertical) {
  vertical_ = vertical;
  update();
}

void CBitmapSlider::SetPosition(int position) {
  position_ = Clamped(position);
  update();
}

// Horizontal: minimum + (x + 10) / width * (maximum - minimum); vertical: minimum + y / height *
// (maximum - minimum); both truncated, in whole numbers so that a point on a step lands on it.
int CBitmapSlider::PositionFromPoint(const QPoint& point) const {
  const int extent = Extent();
  if (extent <= 0) return minimum_;
  const long long along = vertical_ ? point.y() : point.x() + 10;
  // With a width of 200 and a range of 0 to 100, x = 90 gives 100 * 100 / 200 = 50, but x = 195
  // gives 102, so the mouse handlers clamp the result.
  return minimum_ + static_cast<int>(along * (maximum_ - minimum_) / extent);
}

int CBitmapSlider::PointFromPosition(int position) const {
  // An empty range would otherwise divide by zero below.
  if (maximum_ == minimum_) return 0;
  return static_cast<int>(static_cast<long long>(position - minimum_) * Extent() /
                          (maximum_ - minimum_));
}

void CBitmapSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (inside_) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
  // A picture of another size than the slider's (ReplacePicture) is fitted to it; at any density
  // the slider shows the whole picture.
  if (!picture_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_, picture_.rect());
  }
  if (hasFocus()) DrawFocusFrame(painter, rect());
}

void CBitmapSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Qt holds the pointer for the widget until the button is released.
  setFocus(Qt::MouseFocusReason);
  dragging_ = true;
  // Set by a left press, not by the pointer entering; until the pointer leaves, the wheel works
  // and the focus rectangle is drawn.
  inside_ = true;
  if (MoveTo(Clamped(PositionFromPoint(event->position().toPoint())))) Notify();
  update();
}

void CBitmapSlider::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && MoveTo(Clamped(PositionFromPoint(event->position().toPoint())))) Notify();
}

void CBitmapSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
  dragging_ = false;
  // Sent even when the position hasn't changed since the last message, so the window also hears
  // that a drag has ended.
  Notify();
}

void CBitmapSlider::keyPressEvent(QKeyEvent* event) {
  int target = position_;
  switch (event->key()) {
    case Qt::Key_PageUp:
      target = position_ - page_;
      break;
    case Qt::Key_PageDown:
      target = position_ + page_;
      break;
    case Qt::Key_End:
      target = maximum_;
      break;
    case Qt::Key_Home:
      target = minimum_;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      target = position_ + 1;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      target = position_ - 1;
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  MoveTo(Clamped(target));
  // Keys notify even at the end of the range, where MoveTo changes nothing.
  Notify();
}

void CBitmapSlider::wheelEvent(QWheelEvent* event) {
  if (!inside_) return QWidget::wheelEvent(event);
  // A step away from the user lowers the position, a step toward the user raises it.
  wheelRest_ += event->angleDelta().y();
  const int steps = wheelRest_ / kWheelStep;
  if (steps == 0) return;
  // The remainder keeps its sign and waits for the next event: three deltas of 50 make 150, which
  // is one step down with 30 left over.
  wheelRest_ -= steps * kWheelStep;
  MoveTo(Clamped(position_ - steps));
  Notify();
}

void CBitmapSlider::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  inside_ = false;
  wheelRest_ = 0;
  update();
}

int CBitmapSlider::Clamped(int position) const {
  // std::clamp needs its lower bound first, so the ends are sorted in case the range runs
  // backwards.
  return std::clamp(position, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
}

void CBitmapSlider::Choose(int position) {
  MoveTo(Clamped(position));
  Notify();
}

bool CBitmapSlider::MoveTo(int position) {
  if (position == position_) return false;
  position_ = position;
  update();
  return true;
}

void CBitmapSlider::Notify() {
  // Outside a skinned window there is nobody to tell, and the move stays local.
  if (CBaseDialog* owner = OwnerDialog(*this)) {
    owner->Messages().Post(kSliderMoved, static_cast<platform::WParam>(ControlIdOf(*this)),
                           position_);
  }
}

int CBitmapSlider::Extent() const {
  // Measured in device-independent units, as mouse points are: a picture 400 pixels wide at a
  // ratio of 2 counts as 200.
  const QSize size = picture_.isNull() ? this->size() : picture_.deviceIndependentSize().toSize();
  return vertical_ ? size.height() : size.width();
}

}  // namespace ui
