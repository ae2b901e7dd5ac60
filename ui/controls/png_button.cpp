#include "ui/controls/png_button.hpp"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <array>
#include <optional>

#include "ui/controls/accessible_controls.hpp"
#include "ui/controls/button_layer.hpp"
#include "ui/controls/focus_frame.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

constexpr int kFrameWidth = 2;
constexpr int kMaxFrameValue = 100;

struct Choice {
  const QPixmap* picture;
  QColor textColour;
};

// Picture and caption colour are chosen together, and a null picture does not fall back to the
// normal one.
Choice ChooseFor(CPngButton::Look look, const ButtonPictures& p, const CaptionStyle& c) {
  switch (look) {
    case CPngButton::Look::Disabled:
      return {p.disabled, c.disabled};
    case CPngButton::Look::Pressed:
      return {p.pressed, c.pressed};
    case CPngButton::Look::Hover:
      return {p.hover, c.hover};
    case CPngButton::Look::Checked:
      return {p.checked, c.checked};
    case CPngButton::Look::Normal:
      break;
  }
  return {p.normal, c.normal};
}

// A hollow 2-pixel frame whose outer edge lies one pixel inside the button: its top, bottom, left
// and right bars.
std::array<QRect, 4> FrameBars(const QRect& client) {
  const QRect outer = client.adjusted(1, 1, -1, -1);
  if (outer.width() <= 0 || outer.height() <= 0) return {};
  const int w = std::min(kFrameWidth, outer.width());
  const int h = std::min(kFrameWidth, outer.height());
  return {QRect(outer.left(), outer.top(), outer.width(), h),
          QRect(outer.left(), outer.bottom() - h + 1, outer.width(), h),
          QRect(outer.left(), outer.top(), w, outer.height()),
          QRect(outer.right() - w + 1, outer.top(), w, outer.height())};
}

void DrawFrame(QPainter& painter, const QRect& client, const QColor& colour) {
  for (const QRect& bar : FrameBars(client)) {
    if (!bar.isEmpty()) painter.fillRect(bar, colour);
  }
}

}  // namespace

CPngButton::CPngButton(QWidget* parent) : QAbstractButton(parent) {
  InstallAccessibleControls();
  // The keyboard's Tab reaches it; a click does not move the focus, nor show its frame.
  setFocusPolicy(Qt::TabFocus);
  // Hover comes from the first move over the button, as with hover tracking.
  setMouseTracking(true);
}

void CPngButton::SetSkinImages(int x, int y, const ButtonPictures& pictures, bool redraw) {
  {
    // The inner block releases the lock before Refresh runs. On the user-interface thread Refresh
    // goes straight on to Snapshot, which takes the same non-recursive mutex and would deadlock.
    // The other setters follow the same pattern.
    std::lock_guard lock(mutex_);
    state_.pictures = pictures;
    state_.origin = QPoint(x, y);
    state_.hover = false;
  }
  Refresh(redraw);
}

void CPngButton::SetStateImages(const ButtonPictures& pictures, bool redraw) {
  {
    std::lock_guard lock(mutex_);
    state_.pictures = pictures;
    state_.hover = false;
  }
  Refresh(redraw);
}

void CPngButton::SetChecked(bool on, bool redraw) {
  {
    std::lock_guard lock(mutex_);
    state_.checked = on;
  }
  Refresh(redraw);
}

void CPngButton::SetFrameColor(const QColor& colour, int value, bool on) {
  const int kept = on ? std::min(value, kMaxFrameValue) : value;
  bool colourOnly = false;
  {
    std::lock_guard lock(mutex_);
    if (state_.frameOn == on && state_.frameColour == colour && state_.frameValue == kept) return;
    colourOnly = state_.frameOn && on && FrameOnTop(state_);
    state_.frameColour = colour;
    state_.frameValue = kept;
    state_.frameOn = on;
  }
  RefreshFrame(colourOnly ? std::optional<QColor>(colour) : std::nullopt);
}

void CPngButton::SetBackdrop(const QPixmap& picture, const QPoint& at) {
  {
    std::lock_guard lock(mutex_);
    state_.backdrop = picture;
    state_.backdropAt = at;
  }
  RefreshFrame(std::nullopt);
}

void CPngButton::SetTextStyle(const CaptionStyle& style) {
  {
    std::lock_guard lock(mutex_);
    state_.caption = style;
  }
  Refresh(true);
}

void CPngButton::SetTextInsets(int left, int top, int right, int bottom) {
  {
    std::lock_guard lock(mutex_);
    state_.placement.insets = QMargins(left, top, right, bottom);
  }
  Refresh(true);
}

void CPngButton::SetTextRotation(int escapement, bool rotated) {
  {
    std::lock_guard lock(mutex_);
    state_.placement.escapement = escapement;
    state_.placement.rotated = rotated;
  }
  Refresh(true);
}

void CPngButton::SetTooltipText(const QString& text, bool activate) {
  {
    std::lock_guard lock(mutex_);
    state_.tooltip = text;
    // An inactive tooltip keeps its text here, and TooltipText still returns it, while SyncWidget
    // gives the widget an empty one.
    state_.tooltipActive = activate;
  }
  Refresh(true);
}

void CPngButton::SetDrawCallback(DrawCallback callback) {
  {
    std::lock_guard lock(mutex_);
    state_.drawCallback = std::move(callback);
  }
  Refresh(true);
}

void CPngButton::SetLayer(ButtonLayer* layer) {
  layer_ = layer;
}

void CPngButton::SetText(const QString& text) {
  {
    std::lock_guard lock(mutex_);
    state_.text = text;
  }
  Refresh(true);
}

QString CPngButton::Text() const {
  return Field(&State::text);
}
bool CPngButton::IsChecked() const {
  return Field(&State::checked);
}
bool CPngButton::IsHovered() const {
  return Field(&State::hover);
}
bool CPngButton::FrameOn() const {
  return Field(&State::frameOn);
}
QColor CPngButton::FrameColor() const {
  return Field(&State::frameColour);
}
int CPngButton::FrameValue() const {
  return Field(&State::frameValue);
}
ButtonPictures CPngButton::Pictures() const {
  return Field(&State::pictures);
}

QPoint CPngButton::PictureOrigin() const {
  return Field(&State::origin);
}
QString CPngButton::TooltipText() const {
  return Field(&State::tooltip);
}

CPngButton::Look CPngButton::CurrentLook() const {
  std::lock_guard lock(mutex_);
  return LookOf(state_);
}

CPngButton::Look CPngButton::LookOf(const State& state) const {
  if (!isEnabled()) return Look::Disabled;
  if (isDown()) return Look::Pressed;
  if (state.hover) return Look::Hover;
  if (state.checked) return Look::Checked;
  return Look::Normal;
}

void CPngButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLook(painter, Snapshot(), Backdrop::Draw);
}

void CPngButton::PaintLook(QPainter& painter, Backdrop backdrop) {
  PaintLook(painter, Snapshot(), backdrop);
}

void CPngButton::PaintLook(QPainter& painter, const State& state, Backdrop backdrop) {
  if (state.frameOn && !state.backdrop.isNull() && backdrop == Backdrop::Draw) {
    DrawSkinPart(painter, rect(), state.backdrop, state.backdropAt);
  }
  const Look look = LookOf(state);
  const Choice choice = ChooseFor(look, state.pictures, state.caption);
  if (state.frameOn) {
    DrawFrame(painter, rect(), state.frameColour);
  } else if (choice.picture && !choice.picture->isNull()) {
    DrawSkinPart(painter, rect(), *choice.picture, state.origin - QPoint(1, 1));
  }
  if (state.caption.on || state.drawCallback) {
    // A caption or a callback may reach past the button; its own paint is clipped to it.
    painter.save();
    painter.setClipRect(rect(), Qt::IntersectClip);
    if (state.caption.on) {
      DrawCaption(painter, rect(), state.text, state.caption, state.placement, choice.textColour);
    }
    if (state.drawCallback) state.drawCallback(*this, painter, look == Look::Normal);
    painter.restore();
  }
  if (hasFocus()) DrawFocusFrame(painter, rect());
}

// Nothing of the button is drawn over its frame but the focus frame.
bool CPngButton::FrameOnTop(const State& state) {
  return state.frameOn && state.frameColour.alpha() == 255 && !state.caption.on &&
         !state.drawCallback;
}

std::array<QRect, 4> CPngButton::FrameBarsAt(const QPoint& at) const {
  return FrameBars(rect().translated(at));
}

void CPngButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  SetHover(true);
}

void CPngButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  SetHover(false);
}

void CPngButton::hideEvent(QHideEvent* event) {
  QAbstractButton::hideEvent(event);
  SetHover(false);
}

void CPngButton::mouseMoveEvent(QMouseEvent* event) {
  QAbstractButton::mouseMoveEvent(event);
  SetHover(true);
  // QAbstractButton ignores moves made without a pressed button; accepting them here keeps them
  // from going on to the parent.
  event->accept();
}

void CPngButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (isEnabled()) click();
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

CPngButton::State CPngButton::Snapshot() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void CPngButton::SetHover(bool on) {
  {
    std::lock_guard lock(mutex_);
    if (state_.hover == on) return;
    state_.hover = on;
  }
  Redraw();
}

void CPngButton::Redraw() {
  if (layer_ && layer_->isVisible()) {
    layer_->Invalidate(geometry());
  } else {
    update();
  }
}

// Even with redraw false the text and tooltip are synchronised. A queued call reads the state when
// it runs, so after two quick SetText calls from a worker it may already apply the second text.
void CPngButton::Refresh(bool redraw) {
  if (QThread::currentThread() == thread()) {
    SyncWidget(redraw);
  } else {
    // Queued with the button as context: dropped if the button is gone by then.
    QMetaObject::invokeMethod(
        this, [this, redraw] { SyncWidget(redraw); }, Qt::QueuedConnection);
  }
}

void CPngButton::SyncWidget(bool redraw) {
  const State state = Snapshot();
  const bool renamed = text() != state.text || tooltipShown_ != state.tooltip;
  if (text() != state.text) setText(state.text);
  tooltipShown_ = state.tooltip;
  const QString tip = state.tooltipActive ? state.tooltip : QString();
  if (toolTip() != tip) setToolTip(tip);
  if (renamed) AnnounceNameChange(*this);
  if (checkedShown_ != state.checked) {
    checkedShown_ = state.checked;
    AnnounceCheckedChange(*this);
  }
  if (redraw) Redraw();
}

// The frame alone changed: the lighting preview reframes every key at every frame, so nothing
// else of the widget is looked at.
void CPngButton::RefreshFrame(std::optional<QColor> colourOnly) {
  if (QThread::currentThread() == thread()) {
    ShowFrame(colourOnly);
  } else {
    QMetaObject::invokeMethod(
        this, [this, colourOnly] { ShowFrame(colourOnly); }, Qt::QueuedConnection);
  }
}

// A frame that lies on top and only took another colour may be painted again alone by a shown
// pane.
void CPngButton::ShowFrame(std::optional<QColor> colourOnly) {
  if (colourOnly && layer_ && layer_->isVisible() && !hasFocus()) {
    layer_->Reframe(*this, *colourOnly);
    return;
  }
  bool ownBackdrop = false;
  {
    std::lock_guard lock(mutex_);
    ownBackdrop = state_.frameOn && !state_.backdrop.isNull();
  }
  // A framed button with a backdrop paints all of its place: the window need not paint beneath.
  setAttribute(Qt::WA_OpaquePaintEvent, ownBackdrop);
  Redraw();
}

}  // namespace ui
