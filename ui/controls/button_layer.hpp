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
// pressing, enabling) and follows its moves and its stacking. Where only frames took other
// colours, and the window keeps what was painted before (an opaque window), only the frames'
// pixels are painted again. User-interface thread.
#pragma once

#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <unordered_map>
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
  // The button's frame, which nothing of the button covers, took the colour, and nothing else of
  // it changed.
  void Reframe(const CPngButton& button, const QColor& colour);
  // While one lives, the changes asked for are painted together, at once, when it ends.
  class Batch {
   public:
    explicit Batch(ButtonLayer& layer);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ButtonLayer& layer_;
  };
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
  void Ask(const QRect& place);
  void RepaintPending(bool now);
  bool OnlyFramesChanged(const QPaintEvent& event, bool copiedExactly) const;
  void PaintFrames(QPainter& painter) const;
  void PaintAll(QPainter& painter, const QRegion& dirty, bool copiedExactly) const;
  void PaintBackground(QPainter& painter, const QRect& area, bool copiedExactly) const;
  void ForgetPainted();

  CBaseDialog& window_;
  std::vector<CPngButton*> buttons_;
  // The group bottom to top, as the window stacks them.
  std::vector<CPngButton*> stacked_;
  // For each of them, whether it lies over another of the group, and whether another lies over it.
  std::vector<bool> overOthers_;
  std::vector<bool> underOthers_;
  std::unordered_map<const CPngButton*, std::size_t> stackIndex_;
  // The other controls put over the pane.
  std::vector<QPointer<QWidget>> above_;
  // What of the bounding rectangle other controls take (window coordinates).
  QRegion leftOut_;
  QRect pending_;
  bool repaintQueued_ = false;
  bool coverQueued_ = false;
  int batches_ = 0;
  // Since the last paint: what was handed to Qt to repaint (pane coordinates), whether anything
  // but frame colours changed, and the buttons whose frame alone changed, with its new colour.
  struct Reframed {
    std::size_t stacked;
    QColor colour;
  };
  QRect asked_;
  bool lookChanged_ = true;
  std::vector<Reframed> reframed_;
  // For each button of the stacking, its place in reframed_, if any.
  std::vector<int> reframedAt_;
};

}  // namespace ui
