// A pane laid over a group of image buttons of one skinned window, which paints them all in one
// pass: one painter and one repaint for a change of many buttons at once, where each button would
// repaint itself (the lighting preview reframes every key twenty times a second).
//
// The buttons stay the window's controls: clicks, the pointer, the keyboard focus and assistive
// technologies reach them as before. Only their drawing moves here, and it looks the same to the
// pixel: the window's background, then each button's look, in their stacking order. The other
// image buttons within the group's rectangle join it; other controls there keep drawing
// themselves, over the pane or, where they share a place with buttons, in a place it leaves out.
//
// While the pane is shown, a button's change of look repaints the pane (see CPngButton's
// SetLayer); the pane also hears the button's events that change its look inside Qt (focus,
// pressing, enabling) and follows its moves and its stacking. User-interface thread.
#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

namespace ui {

class CBaseDialog;
class CPngButton;

class ButtonLayer final : public QWidget {
 public:
  // Hidden until shown; the buttons are children of the window.
  ButtonLayer(CBaseDialog& window, std::vector<CPngButton*> buttons);

  // A place of the window (in its coordinates) to paint again; the places asked for before the
  // next paint are joined into one repaint of the rectangle around them.
  void Invalidate(const QRect& place);
  // Showing takes the group's place first, even in a window not shown yet.
  void setVisible(bool visible) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Takes the place of the group: its bounding rectangle, on top of it, less the places of other
  // controls lying over its buttons; the other controls within it go on top of the pane.
  void Cover();
  void CoverLater();
  void TakeInButtonsWithin();
  void FindButtonsOverOthers();
  void Join(CPngButton* button);
  bool InGroup(const CPngButton* button) const;
  bool OverlapsGroup(const QRect& place) const;
  void RepaintPending();
  void PaintBackground(QPainter& painter, const QRect& area, bool copiedExactly) const;

  CBaseDialog& window_;
  std::vector<CPngButton*> buttons_;
  // The group bottom to top, as the window stacks them.
  std::vector<CPngButton*> stacked_;
  // For each of them, whether it lies over another of the group.
  std::vector<bool> overOthers_;
  // What of the bounding rectangle other controls take (window coordinates).
  QRegion leftOut_;
  QRect pending_;
  bool repaintQueued_ = false;
  bool coverQueued_ = false;
};

}  // namespace ui
