#include "ui/controls/button_layer.hpp"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "ui/controls/bar_fill.hpp"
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

// Events after which the window's surface may be made anew, keeping none of its pixels.
bool LosesTheSurface(QEvent::Type type) {
  return type == QEvent::Show || type == QEvent::Resize || type == QEvent::ScreenChangeInternal;
}

}  // namespace

ButtonLayer::ButtonLayer(CBaseDialog& window, std::vector<CPngButton*> buttons)
    : QWidget(&window), window_(window), buttons_(std::move(buttons)) {
  // Everything the pointer does goes to the buttons beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The pane paints all of its place: the window paints nothing beneath it, nor do the buttons.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  window.installEventFilter(this);
  hide();
  for (CPngButton* button : std::exchange(buttons_, {})) {
    if (button != nullptr) Join(button);
  }
}

void ButtonLayer::Invalidate(const QRect& place) {
  if (!isVisible()) return;
  lookChanged_ = true;
  Ask(place);
}

// A frame that no other button of the group covers is all that changes at its place; one under
// another button has its place painted whole.
void ButtonLayer::Reframe(const CPngButton& button, const QColor& colour) {
  if (!isVisible()) return;
  const auto found = stackIndex_.find(&button);
  if (found == stackIndex_.end() || underOthers_[found->second]) {
    Invalidate(button.geometry());
    return;
  }
  int& at = reframedAt_[found->second];
  if (at < 0) {
    at = static_cast<int>(reframed_.size());
    reframed_.push_back({found->second, colour});
  } else {
    reframed_[static_cast<std::size_t>(at)].colour = colour;
  }
  Ask(button.geometry());
}

ButtonLayer::Batch::Batch(ButtonLayer& layer) : layer_(layer) {
  ++layer_.batches_;
}

ButtonLayer::Batch::~Batch() {
  if (--layer_.batches_ == 0) layer_.RepaintPending(true);
}

void ButtonLayer::Ask(const QRect& place) {
  pending_ |= place;
  if (repaintQueued_ || batches_ > 0) return;
  repaintQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        repaintQueued_ = false;
        RepaintPending(false);
      },
      Qt::QueuedConnection);
}

void ButtonLayer::setVisible(bool visible) {
  if (visible) Cover();
  QWidget::setVisible(visible);
}

void ButtonLayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A backdrop repeats the background exactly only where Qt copies the picture's pixels unscaled;
  // scaled, its part is filtered at its edges as the whole picture is not.
  const bool copiedExactly =
      qFuzzyCompare(window_.Background().devicePixelRatio(), devicePixelRatioF());
  // A picture of the window (a grab) starts empty; only the window's own surface keeps pixels.
  QBackingStore* surface = window_.backingStore();
  const bool onScreen = surface != nullptr && painter.paintEngine() != nullptr &&
                        painter.paintEngine()->paintDevice() == surface->paintDevice();
  if (onScreen && OnlyFramesChanged(*event, copiedExactly)) {
    PaintFrames(painter);
  } else {
    PaintAll(painter, event->region(), copiedExactly);
  }
  if (onScreen) ForgetPainted();
}

// The window's surface keeps what was painted before where the window is opaque (a see-through
// one is cleared under every repaint). Those pixels stand where nothing but frame colours changed
// since, as long as Qt repaints only what was asked for and paints no control over them again.
bool ButtonLayer::OnlyFramesChanged(const QPaintEvent& event, bool copiedExactly) const {
  if (lookChanged_ || reframed_.empty() || !copiedExactly) return false;
  if (window_.testAttribute(Qt::WA_TranslucentBackground)) return false;
  if (event.region() != QRegion(asked_)) return false;
  return std::ranges::none_of(above_, [&](const QPointer<QWidget>& control) {
    return control && control->isVisible() &&
           control->geometry().translated(-pos()).intersects(asked_);
  });
}

void ButtonLayer::PaintFrames(QPainter& painter) const {
  BarFill bars(painter, asked_);
  for (const Reframed& reframed : reframed_) {
    const CPngButton* button = stacked_[reframed.stacked];
    if (button->isHidden()) continue;
    for (const QRect& bar : button->FrameBarsAt(button->pos() - pos())) {
      bars.Fill(bar, reframed.colour);
    }
  }
}

void ButtonLayer::PaintAll(QPainter& painter, const QRegion& dirty, bool copiedExactly) const {
  const QRect bounds = dirty.boundingRect();
  PaintBackground(painter, bounds, copiedExactly);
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

// What the surface now shows is all that was asked for; changes not yet asked for are painted
// whole when they are.
void ButtonLayer::ForgetPainted() {
  asked_ = QRect();
  lookChanged_ = !pending_.isEmpty();
  for (const Reframed& reframed : reframed_) reframedAt_[reframed.stacked] = -1;
  reframed_.clear();
}

// As the window draws it, in bands of rows: Qt hands the rows of a taller drawing to a pool of
// threads, and waking them twenty times a second costs more than the copy itself. Where Qt
// scales the picture for the screen, the whole picture is drawn into each band, clipped, so that
// it is filtered as the window's own drawing filters it; unscaled, each band copies its part.
void ButtonLayer::PaintBackground(QPainter& painter, const QRect& area, bool copiedExactly) const {
  const QPixmap& background = window_.Background();
  if (background.isNull()) return;
  const QRect wholeWindow(-pos(), window_.size());
  // Whole screen pixels to a band on a screen of any scale.
  const int rows = kBandRows / std::max(1, qCeil(devicePixelRatioF()));
  for (int top = area.top(); top <= area.bottom(); top += rows) {
    const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
    if (copiedExactly) {
      DrawSkinPart(painter, band, background, band.topLeft() + pos());
    } else {
      painter.setClipRect(band);
      DrawSkinPart(painter, wholeWindow, background, QPoint(0, 0));
    }
  }
  painter.setClipping(false);
}

// The window may have placed its controls again while it was hidden.
void ButtonLayer::showEvent(QShowEvent* event) {
  Cover();
  QWidget::showEvent(event);
}

bool ButtonLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (LosesTheSurface(event->type())) lookChanged_ = true;
    return QWidget::eventFilter(watched, event);
  }
  if (isVisible()) {
    if (ChangesThePlace(event->type())) {
      lookChanged_ = true;
      CoverLater();
    }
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
  above_.assign(above.begin(), above.end());
  reframed_.clear();
  reframedAt_.assign(stacked_.size(), -1);
  lookChanged_ = true;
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

// A framed key's backdrop hides the plate it lies on, as the window's background does not; a
// button lying under another is painted whole when its frame changes.
void ButtonLayer::FindButtonsOverOthers() {
  overOthers_.assign(stacked_.size(), false);
  underOthers_.assign(stacked_.size(), false);
  stackIndex_.clear();
  for (std::size_t i = 0; i < stacked_.size(); ++i) {
    stackIndex_[stacked_[i]] = i;
    const QRect place = stacked_[i]->geometry();
    for (std::size_t below = 0; below < i; ++below) {
      if (stacked_[below]->isHidden() || !stacked_[below]->geometry().intersects(place)) continue;
      overOthers_[i] = true;
      if (!stacked_[i]->isHidden()) underOthers_[below] = true;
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
void ButtonLayer::RepaintPending(bool now) {
  const QRect places = std::exchange(pending_, QRect());
  if (!isVisible() || places.isEmpty()) return;
  const QRect own = places.translated(-pos());
  asked_ |= own;
  if (now) {
    repaint(own);
  } else {
    update(own);
  }
  if (!leftOut_.isEmpty() && leftOut_.intersects(places)) window_.update(leftOut_ & places);
}

}  // namespace ui
