// Moving the keyboard focus among a window's controls: Tab through them in the order given, and
// the arrow keys among a group of them by where they lie on the window.
#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

namespace ui {

// The controls in reading order: rows top-down (a control whose middle lies within half a
// control's height of a row's first joins that row), each row left to right.
std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> controls);

// Tab goes from each control to the next in the order given, and from the last to the first.
void ChainTabOrder(const std::vector<QWidget*>& controls);

// The control of the group an arrow key moves to from `from`: the nearest shown, enabled one that
// takes the focus and lies that way, in line with it (the same row for Left and Right, the same
// column for Up and Down) when one is, else nearer in the arrow's direction than to the side;
// none at the group's edge.
QWidget* ArrowTarget(const std::vector<QWidget*>& group, const QWidget& from, int key);

// Gives each control of the group the arrow keys: the focus moves to the arrow's target.
class ArrowMoves final : public QObject {
 public:
  ArrowMoves(std::vector<QWidget*> group, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QWidget*> group_;
};

}  // namespace ui
