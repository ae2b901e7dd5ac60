#include "ui/controls/button_layer.hpp"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "ui/controls/base_dialog.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

// Screen rows of a drawing that Qt still makes on the calling thread.
constexpr int kBandRows = 48;

// Events after which a button looks otherwise, where Qt repaints the button itself.
bool ChangesTheLook(QEvent::Type type) {
  switch (type) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      return true;
    default:
      return false;
  }
}

// Events after which the group takes another place or stacking.
bool ChangesThePlace(QEvent::Type type) {
  return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
         type == QEvent::Hide || type == QEvent::ZOrderChange;
}

}  // namespace

ButtonLayer::ButtonLayer(CBaseDialog& window, std::vector<CPngButton*> buttons)
    : QWidget(&window), window_(window), buttons_(std::move(buttons)) {
  // Everything the pointer does goes to the buttons beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The pane paints all of its place: the window paints nothing beneath it, nor do the buttons.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  hide();
  for (CPngButton* button : std::exchange(buttons_, {})) {
    if (button != nullptr) Join(button);
  }
}

void ButtonLayer::Invalidate(const QRect& place) {
  if (!isVisible()) return;
  pending_ |= place;
  if (repaintQueued_) return;
  repaintQueued_ = true;
  QMetaObject::invokeMethod(
      this, [this] { RepaintPending(); }, Qt::QueuedConnection);
}

void ButtonLayer::setVisible(bool visible) {
  if (visible) Cover();
  QWidget::setVisible(visible);
}

void ButtonLayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& dirty = event->region();
  const QRect bounds = dirty.boundingRect();
  PaintBackground(painter, bounds);
  // A backdrop repeats the background exactly only where Qt copies the picture's pixels unscaled;
  // scaled, its part is filtered at its edges as the whole picture is not.
  const bool copiedExactly =
      qFuzzyCompare(window_.Background().devicePixelRatio(), devicePixelRatioF());
  for (std::size_t i = 0; i < stacked_.size(); ++i) {
    CPngButton* button = stacked_[i];
    const QRect place = button->geometry().translated(-pos());
    if (button->isHidden() || !bounds.intersects(place) || !dirty.intersects(place)) continue;
    painter.setTransform(QTransform::fromTranslate(place.left(), place.top()));
    const bool backdrop = overOthers_[i] || !copiedExactly;
    button->PaintLook(painter,
                      backdrop ? CPngButton::Backdrop::Draw : CPngButton::Backdrop::LeaveOut);
  }
}

// As the window draws it, in bands of rows: Qt hands the rows of a taller drawing to a pool of
// threads, and waking them twenty times a second costs more than the copy itself. The whole
// picture is drawn into each band, clipped, so that a picture Qt scales for the screen is
// filtered as the window's own drawing filters it.
void ButtonLayer::PaintBackground(QPainter& painter, const QRect& area) const {
  const QPixmap& background = window_.Background();
  if (background.isNull()) return;
  const QRect wholeWindow(-pos(), window_.size());
  // Whole screen pixels to a band on a screen of any scale.
  const int rows = kBandRows / std::max(1, qCeil(devicePixelRatioF()));
  for (int top = area.top(); top <= area.bottom(); top += rows) {
    painter.setClipRect(
        QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
    DrawSkinPart(painter, wholeWindow, background, QPoint(0, 0));
  }
  painter.setClipping(false);
}

// The window may have placed its controls again while it was hidden.
void ButtonLayer::showEvent(QShowEvent* event) {
  Cover();
  QWidget::showEvent(event);
}

bool ButtonLayer::eventFilter(QObject* watched, QEvent* event) {
  if (isVisible()) {
    if (ChangesThePlace(event->type())) CoverLater();
    if (ChangesTheLook(event->type())) Invalidate(static_cast<QWidget*>(watched)->geometry());
  }
  return QWidget::eventFilter(watched, event);
}

void ButtonLayer::Cover() {
  TakeInButtonsWithin();
  QRect bounds;
  for (const CPngButton* button : buttons_) bounds |= button->geometry();
  stacked_.clear();
  leftOut_ = QRegion();
  std::vector<QWidget*> above;
  for (QObject* child : window_.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control == this || control->isWindow()) continue;
    if (auto* button = dynamic_cast<CPngButton*>(control); button != nullptr && InGroup(button)) {
      stacked_.push_back(button);
    } else if (control->geometry().intersects(bounds)) {
      // One that lies over none of the buttons keeps its look over the pane; one that shares a
      // place with them keeps its stacking among them: the pane leaves that place out.
      if (OverlapsGroup(control->geometry())) {
        leftOut_ += control->geometry() & bounds;
      } else {
        above.push_back(control);
      }
    }
  }
  FindButtonsOverOthers();
  setGeometry(bounds);
  if (leftOut_.isEmpty()) {
    clearMask();
  } else {
    setMask((QRegion(bounds) - leftOut_).translated(-bounds.topLeft()));
  }
  raise();
  for (QWidget* control : above) control->raise();
  update();
}

// The other image buttons within the group's rectangle (the plates the keys lie on, the lights
// and arrows between them) are painted with it too, in their stacking order: cheaper than each
// painting itself over the pane.
void ButtonLayer::TakeInButtonsWithin() {
  for (bool joined = true; joined;) {
    joined = false;
    QRect bounds;
    for (const CPngButton* button : buttons_) bounds |= button->geometry();
    for (QObject* child : window_.children()) {
      auto* button = dynamic_cast<CPngButton*>(child);
      if (button != nullptr && !InGroup(button) && button->geometry().intersects(bounds)) {
        Join(button);
        joined = true;
      }
    }
  }
}

// A framed key's backdrop hides the plate it lies on, as the window's background does not.
void ButtonLayer::FindButtonsOverOthers() {
  overOthers_.assign(stacked_.size(), false);
  for (std::size_t i = 0; i < stacked_.size(); ++i) {
    const QRect place = stacked_[i]->geometry();
    for (std::size_t below = 0; below < i && !overOthers_[i]; ++below) {
      overOthers_[i] =
          !stacked_[below]->isHidden() && stacked_[below]->geometry().intersects(place);
    }
  }
}

void ButtonLayer::Join(CPngButton* button) {
  buttons_.push_back(button);
  button->SetLayer(this);
  button->installEventFilter(this);
}

bool ButtonLayer::InGroup(const CPngButton* button) const {
  return std::ranges::find(buttons_, button) != buttons_.end();
}

bool ButtonLayer::OverlapsGroup(const QRect& place) const {
  return std::ranges::any_of(buttons_,
                             [&](const CPngButton* b) { return b->geometry().intersects(place); });
}

void ButtonLayer::CoverLater() {
  if (coverQueued_) return;
  coverQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        coverQueued_ = false;
        if (isVisible()) Cover();
      },
      Qt::QueuedConnection);
}

// One rectangle: a region of a hundred keys' places would clip every drawing to it, which costs
// more than painting the few gaps between them. Where another control lies over a button, the
// window paints that part itself.
void ButtonLayer::RepaintPending() {
  repaintQueued_ = false;
  const QRect places = pending_;
  pending_ = QRect();
  if (!isVisible() || places.isEmpty()) return;
  update(places.translated(-pos()));
  if (!leftOut_.isEmpty() && leftOut_.intersects(places)) window_.update(leftOut_ & places);
}

}  // namespace ui
