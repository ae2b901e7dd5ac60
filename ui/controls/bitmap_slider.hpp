// A slider drawn as one picture of the whole slider (the windows swap the picture as the position
// changes). Every click, drag step, release, key and wheel step posts kSliderMoved to the skinned
// window it sits in, with its control id and the position.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>

namespace ui {

// wParam: the slider's control id; lParam: its position.
inline constexpr uint32_t kSliderMoved = 10449;
inline constexpr int kWheelStep = 120;

class CBitmapSlider : public QWidget {
 public:
  explicit CBitmapSlider(QWidget* parent = nullptr);

  // Shows the picture and takes its size.
  void SetPicture(const QPixmap& picture);
  // Shows another picture at the slider's current size.
  void ReplacePicture(const QPixmap& picture);
  void SetRange(int minimum, int maximum);
  void SetPage(int page);
  void SetVertical(bool vertical);
  // Kept within the range.
  void SetPosition(int position);
  // As a user's move: kept within the range, and the window told.
  void Choose(int position);

  int Position() const { return position_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  bool PointerInside() const { return inside_; }

  // Where a point of the picture lies on the scale, and back.
  int PositionFromPoint(const QPoint& point) const;
  int PointFromPosition(int position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int Clamped(int position) const;
  // Moves to the position when it differs; true when it moved.
  bool MoveTo(int position);
  void Notify();
  int Extent() const;  // the picture's length along the slider

  QPixmap picture_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  int page_ = 10;
  bool vertical_ = false;
  bool dragging_ = false;
  bool inside_ = false;
  int wheelRest_ = 0;  // wheel movement short of a whole step
};

}  // namespace ui
