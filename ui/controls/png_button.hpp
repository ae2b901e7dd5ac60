// The image button every key, G key, profile, report-rate and command button is made of. It draws
// the part of a whole-window skin picture that lies under it, one picture per state:
//
//   disabled > pressed > hover > checked > normal
//
// and shows the part starting one pixel above and to the left of its picture origin: a button
// given origin (x, y) draws the picture from (x - 1, y - 1), the size of the button.
//
// The setters may be called from any thread (the G-key bank report arrives on a worker): they
// store under the button's lock and repaint on the user-interface thread.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <array>
#include <functional>
#include <mutex>
#include <optional>

#include "ui/controls/button_caption.hpp"

namespace ui {

class ButtonLayer;

// The whole-window pictures a button draws from. They are shared by every button of a window and
// kept for the life of the process (see SkinImageSet); the button never copies them. A null entry,
// or an empty picture, draws nothing for that state.
struct ButtonPictures {
  const QPixmap* normal = nullptr;
  const QPixmap* hover = nullptr;
  const QPixmap* pressed = nullptr;
  const QPixmap* disabled = nullptr;
  const QPixmap* checked = nullptr;

  // The same picture for all five states (the arrow buttons, the bank indicator).
  static ButtonPictures AllOf(const QPixmap* picture) {
    return {picture, picture, picture, picture, picture};
  }
};

class CPngButton : public QAbstractButton {
 public:
  enum class Look { Normal, Hover, Pressed, Disabled, Checked };
  // Runs at the end of every paint, with whether the normal picture was chosen.
  using DrawCallback = std::function<void(CPngButton& button, QPainter& painter, bool normal)>;

  explicit CPngButton(QWidget* parent = nullptr);

  // Pictures and origin; clears the hover look.
  void SetSkinImages(int x, int y, const ButtonPictures& pictures, bool redraw = true);
  // Pictures only, the origin kept.
  void SetStateImages(const ButtonPictures& pictures, bool redraw = true);
  void SetChecked(bool on, bool redraw);
  // While on, the button draws only a 2-pixel frame in the colour, inset by one pixel, and none
  // of its picture. The value is kept (at most 100 while on) and not drawn. Setting what the
  // button already holds does nothing.
  void SetFrameColor(const QColor& colour, int value, bool on);
  // What the window shows under the button, at `at` of its picture. While the frame is on, the
  // button draws that part itself under the frame, so the window paints nothing beneath it (the
  // lighting preview reframes every key many times a second). A null picture leaves it to the
  // window.
  void SetBackdrop(const QPixmap& picture, const QPoint& at);
  void SetTextStyle(const CaptionStyle& style);
  void SetTextInsets(int left, int top, int right, int bottom);
  void SetTextRotation(int escapement, bool rotated);
  void SetTooltipText(const QString& text, bool activate = true);
  void SetDrawCallback(DrawCallback callback);
  // The pane that paints the button while it is shown (see ButtonLayer): the button's changes of
  // look then repaint its place in the pane. User-interface thread.
  void SetLayer(ButtonLayer* layer);
  // Paints the button again: in its pane while that is shown, else itself. Use this rather than
  // update(), which a shown pane does not see.
  void Redraw();
  // The caption. Use this rather than QAbstractButton::setText, which is not safe off the
  // user-interface thread; text() follows it once the repaint has run.
  void SetText(const QString& text);

  QString Text() const;
  bool IsChecked() const;
  bool IsHovered() const;
  bool FrameOn() const;
  QColor FrameColor() const;
  int FrameValue() const;
  QPoint PictureOrigin() const;
  ButtonPictures Pictures() const;
  QString TooltipText() const;
  // The look the next paint chooses (user-interface thread).
  Look CurrentLook() const;
  // Paints the button's look, as its own paint does, into a painter placed at the button's
  // top-left corner. Over the window's own background a framed button's backdrop, which repeats
  // it, may be left out.
  enum class Backdrop { Draw, LeaveOut };
  void PaintLook(QPainter& painter, Backdrop backdrop);
  // Where the frame's four bars lie (empty where the button is too small for a frame), the
  // button's top-left corner at `at`.
  std::array<QRect, 4> FrameBarsAt(const QPoint& at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // A button hidden under the pointer (its dialog closed after a click) hears no leave: it is not
  // hovered any more when it shows again.
  void hideEvent(QHideEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Enter clicks, as Space does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct State {
    ButtonPictures pictures;
    QPoint origin{1, 1};
    bool hover = false;
    bool checked = false;
    bool frameOn = false;
    QColor frameColour;
    int frameValue = 0;
    QPixmap backdrop;
    QPoint backdropAt;
    CaptionStyle caption;
    CaptionPlacement placement;
    QString text;
    QString tooltip;
    bool tooltipActive = true;
    DrawCallback drawCallback;
  };

  State Snapshot() const;
  template <class T>
  T Field(T State::*field) const {
    std::lock_guard lock(mutex_);
    return state_.*field;
  }
  Look LookOf(const State& state) const;
  static bool FrameOnTop(const State& state);
  void PaintLook(QPainter& painter, const State& state, Backdrop backdrop);
  void SetHover(bool on);

  // Applies what the setters stored: at once on the user-interface thread, else queued there.
  void Refresh(bool redraw);
  void SyncWidget(bool redraw);
  // With the new colour where nothing but the colour of a frame lying on top changed.
  void RefreshFrame(std::optional<QColor> colourOnly);
  void ShowFrame(std::optional<QColor> colourOnly);

  mutable std::mutex mutex_;
  State state_;
  // What assistive technologies were last told (user-interface thread).
  QString tooltipShown_;
  bool checkedShown_ = false;
  QPointer<ButtonLayer> layer_;
};

}  // namespace ui
