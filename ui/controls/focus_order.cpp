#include "ui/controls/focus_order.hpp"

#include <QKeyEvent>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ui {
namespace {

// A step to the side costs this many steps in the arrow's direction.
constexpr int kSideWeight = 3;

QRect Area(const QWidget& control) {
  return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
}

QPoint Middle(const QWidget& control) {
  return Area(control).center();
}

bool Reachable(const QWidget& control) {
  return control.isVisible() && control.isEnabled() && (control.focusPolicy() & Qt::TabFocus);
}

}  // namespace

std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> controls) {
  std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    return Middle(*a).y() < Middle(*b).y();
  });
  std::vector<QWidget*> ordered;
  for (std::size_t first = 0; first < controls.size();) {
    const QWidget& head = *controls[first];
    const int rowTop = Middle(head).y();
    std::size_t end = first + 1;
    while (end < controls.size() && Middle(*controls[end]).y() - rowTop <= head.height() / 2) {
      ++end;
    }
    std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(first),
                     controls.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const QWidget* a, const QWidget* b) { return Middle(*a).x() < Middle(*b).x(); });
    ordered.insert(ordered.end(), controls.begin() + static_cast<std::ptrdiff_t>(first),
                   controls.begin() + static_cast<std::ptrdiff_t>(end));
    first = end;
  }
  return ordered;
}

void ChainTabOrder(const std::vector<QWidget*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) {
    QWidget::setTabOrder(controls[i - 1], controls[i]);
  }
}

QWidget* ArrowTarget(const std::vector<QWidget*>& group, const QWidget& from, int key) {
  const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
  if (!across && key != Qt::Key_Up && key != Qt::Key_Down) return nullptr;
  const QRect origin = Area(from);
  // First among the controls in line with this one (a row for Left and Right, a column for Up
  // and Down), then among all that lie that way.
  for (const bool inLine : {true, false}) {
    QWidget* best = nullptr;
    long long bestCost = LLONG_MAX;
    for (QWidget* candidate : group) {
      if (candidate == &from || !Reachable(*candidate)) continue;
      const QRect area = Area(*candidate);
      const QPoint d = area.center() - origin.center();
      const int ahead = key == Qt::Key_Left ? -d.x()
                        : key == Qt::Key_Right ? d.x()
                        : key == Qt::Key_Up    ? -d.y()
                                               : d.y();
      const int side = across ? d.y() : d.x();
      const bool lined = across ? area.top() <= origin.bottom() && area.bottom() >= origin.top()
                                : area.left() <= origin.right() && area.right() >= origin.left();
      if (ahead <= 0 || (inLine && !lined) || std::abs(side) > ahead * kSideWeight) continue;
      const long long cost = ahead + static_cast<long long>(kSideWeight) * std::abs(side);
      if (cost < bestCost) {
        bestCost = cost;
        best = candidate;
      }
    }
    if (best != nullptr) return best;
  }
  return nullptr;
}

ArrowMoves::ArrowMoves(std::vector<QWidget*> group, QObject* parent)
    : QObject(parent), group_(std::move(group)) {
  for (QWidget* control : group_) control->installEventFilter(this);
}

bool ArrowMoves::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  if (press->modifiers() & ~Qt::KeypadModifier) return false;
  const auto* from = qobject_cast<QWidget*>(watched);
  if (from == nullptr) return false;
  QWidget* target = ArrowTarget(group_, *from, press->key());
  if (target == nullptr) return false;
  target->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace ui
