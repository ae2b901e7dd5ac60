// A line across the foot of the main window that says, for a while, what happened without the
// user asking: changes kept over a new read of the keyboard, the keyboard gone. It never waits
// for an answer, so a script whose notice caused it is answered at once.
#pragma once

#include <QString>
#include <chrono>

class QLabel;
class QTimer;

namespace ui {

class ControlHost;

inline constexpr std::chrono::milliseconds kStatusLineShown{8000};

class StatusLine {
 public:
  explicit StatusLine(ControlHost& controls, std::chrono::milliseconds shown = kStatusLineShown);

  void Show(const QString& text);
  // What the line says now; empty while it is hidden.
  QString Text() const;

 private:
  ControlHost& controls_;
  std::chrono::milliseconds shown_;
  QLabel* label_ = nullptr;  // made at the first line; the window owns it
  QTimer* timer_ = nullptr;
};

}  // namespace ui
