#include "ui/main/keyboard_focus.hpp"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/key_positions.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/controls/focus_order.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

namespace c = control;

std::vector<QWidget*> Controls(ControlHost& controls, const std::vector<int>& ids) {
  std::vector<QWidget*> found;
  for (int id : ids) {
    QWidget* control = controls.Control(id);
    if (control != nullptr && (control->focusPolicy() & Qt::TabFocus)) found.push_back(control);
  }
  return found;
}

std::vector<int> KeyIds() {
  std::vector<int> ids;
  for (const model::KeyPosition& key : model::KeyPositionTable) ids.push_back(key.ControlId);
  return ids;
}

int MiddleY(const QWidget& control) {
  return control.geometry().center().y();
}

}  // namespace

// The keyboard's keys mark out the keyboard region; what lies above it is the title bar with
// the profiles, what lies below it the lighting panel and then the bottom bar from Apply's row on.
void OrderMainFocus(ControlHost& controls, QObject& owner) {
  const std::vector<QWidget*> keys = Controls(controls, KeyIds());
  if (keys.empty()) return;
  int keysTop = MiddleY(*keys.front());
  int keysBottom = keysTop;
  for (const QWidget* key : keys) {
    keysTop = std::min(keysTop, key->geometry().top());
    keysBottom = std::max(keysBottom, key->geometry().bottom());
  }
  const QWidget* apply = controls.Control(c::kApply);
  const int bottomBar = apply ? apply->geometry().top() : INT_MAX;
  std::vector<QWidget*> regions[4];  // top, keyboard, lighting panel, bottom bar
  std::vector<int> all;
  for (const MainControl& m : MainControls()) all.push_back(m.id);
  for (QWidget* control : Controls(controls, all)) {
    const int y = MiddleY(*control);
    const int region = y < keysTop ? 0 : y <= keysBottom ? 1 : y < bottomBar ? 2 : 3;
    regions[region].push_back(control);
  }
  std::vector<QWidget*> order;
  for (const std::vector<QWidget*>& region : regions) {
    std::vector<QWidget*> read = InReadingOrder(region);
    // In the lighting panel the switch and the lists of modes come first: the rest follows them.
    std::stable_partition(read.begin(), read.end(), [&controls](const QWidget* w) {
      return w == controls.Control(c::kLightingSwitch) || w == controls.Control(c::kModeList) ||
             w == controls.Control(c::kUserModes);
    });
    order.insert(order.end(), read.begin(), read.end());
  }
  ChainTabOrder(order);
  new ArrowMoves(regions[1], &owner);
  new ArrowMoves(Controls(controls, {c::kProfileButtons.begin(), c::kProfileButtons.end()}),
                 &owner);
  new ArrowMoves(Controls(controls, {c::kReportButtons.begin(), c::kReportButtons.end()}), &owner);
}

}  // namespace ui
