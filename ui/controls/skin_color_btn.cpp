/*
 * Draws a push button with a colour patch and a down arrow, and lets the user pick the colour from
 * a popup. A click opens the popup; its choice comes back through ApplyPicked, which stores the
 * colour and then tells the owner. The chosen colour is optional, and Color() falls back on the
 * automatic one while it is absent. The pointer to the popup doubles as the open state: it keeps
 * the button drawn sunken and empties itself when the popup is destroyed.
 */
#include "ui/controls/skin_color_btn.hpp"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "ui/controls/accessible_controls.hpp"

namespace ui {
namespace {

constexpr int kContentsMargin = 4;
constexpr int kFocusOutset = 3;

}  // namespace

CSkinColorBtn::CSkinColorBtn(QWidget* parent) : QAbstractButton(parent) {
  InstallAccessibleControls();
  connect(this, &QAbstractButton::clicked, this, [this] { OpenPopup(); });
}

// Even an invalid QColor counts as a chosen one here; only ClearColor brings the automatic colour
// back.
void CSkinColorBtn::SetColor(const QColor& colour) {
  colour_ = colour;
  update();
}

void CSkinColorBtn::ClearColor() {
  colour_.reset();
  update();
}

void CSkinColorBtn::SetAutomaticColor(const QColor& colour) {
  automatic_ = colour;
  update();
}

QColor CSkinColorBtn::Color() const {
  return colour_.value_or(automatic_);
}

ColorPopup* CSkinColorBtn::OpenPopup() {
  // At most one popup exists at a time: until it is destroyed, further calls return the same one.
  if (popup_) return popup_;
  popup_ = new ColorPopup(this, kSwatchColumns, QString::fromLatin1(kSwatchOtherText), Color(),
                          [this](const QColor& colour) { ApplyPicked(colour); });
  // Redraw once the popup has gone, whatever closed it.
  connect(popup_, &QObject::destroyed, this, [this] { update(); });
  popup_->adjustSize();
  popup_->move(mapToGlobal(rect().bottomLeft()));
  popup_->show();
  return popup_;
}

QRect CSkinColorBtn::SwatchRect() const {
  // For a 60 by 24 button the contents are 52 by 16 at (4, 4), widened to 54 by 18 at (3, 3), then
  // cut to 54 / 2 + 5 = 32 wide.
  QRect swatch =
      rect().adjusted(kContentsMargin, kContentsMargin, -kContentsMargin, -kContentsMargin);
  swatch.adjust(-1, -1, 1, 1);
  swatch.setWidth(swatch.width() / 2 + 5);
  return swatch;
}

void CSkinColorBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton button;
  button.initFrom(this);
  if (isDown() || popup_) button.state |= QStyle::State_Sunken;
  style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);

  const QRect swatch = SwatchRect();
  // The dark fill shows as a one-pixel frame around the colour; on a disabled button it covers the
  // whole patch.
  painter.fillRect(swatch, palette().color(QPalette::Dark));
  if (isEnabled()) painter.fillRect(swatch.adjusted(1, 1, -1, -1), Color());

  QStyleOption arrow;
  arrow.initFrom(this);
  // The arrow takes what is left up to the contents' right edge: on a 60-pixel button, x 35 to 55.
  arrow.rect = QRect(swatch.right() + 1, swatch.top(),
                     rect().right() - kContentsMargin - swatch.right(), swatch.height());
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect()
                     .adjusted(kContentsMargin, kContentsMargin, -kContentsMargin, -kContentsMargin)
                     .adjusted(-kFocusOutset, -kFocusOutset, kFocusOutset, kFocusOutset);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void CSkinColorBtn::ApplyPicked(const QColor& colour) {
  // Stored before the callback runs, so an owner asking Color() there already gets the new colour.
  SetColor(colour);
  if (onPicked_) onPicked_(colour);
}

}  // namespace ui
