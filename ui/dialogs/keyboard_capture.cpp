#include "ui/dialogs/keyboard_capture.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/qt/key_event_message.hpp"

namespace ui {

KeyboardCapture::KeyboardCapture(QWidget& window) : window_(&window) {}

KeyboardCapture::~KeyboardCapture() {
  Stop();
}

void KeyboardCapture::Start(Handler handler) {
  const bool running = Active();
  handler_ = std::move(handler);
  if (!running && pauses_ == 0) Take();
}

void KeyboardCapture::Stop() {
  if (!Active()) return;
  handler_ = nullptr;
  if (pauses_ == 0) LetGo();
}

KeyboardCapture::Pause::Pause(KeyboardCapture& capture) : capture_(capture) {
  if (capture_.pauses_++ == 0 && capture_.Active()) capture_.LetGo();
}

KeyboardCapture::Pause::~Pause() {
  if (--capture_.pauses_ == 0 && capture_.Active()) capture_.Take();
}

// A key event reaches the application first as sent to its window, then once more as that window
// hands it to the focused control: only the first is looked at.
bool KeyboardCapture::eventFilter(QObject* watched, QEvent* event) {
  // A window that is not on screen cannot take the keyboard: it takes it when it is shown, and
  // again when the desktop has put it on screen.
  if (event->type() == QEvent::Show && watched == window_) Grab();
  if (event->type() == QEvent::Expose && window_ && watched == window_->windowHandle()) Grab();
  const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (!keyEvent || !watched->isWindowType()) return false;
  const std::optional<platform::KeyMessage> message =
      platform::KeyMessageOfEvent(*static_cast<QKeyEvent*>(event));
  if (!message) return false;
  // The handler may stop the capture; it is kept alive until it returns.
  const Handler handler = handler_;
  return handler(*message);
}

void KeyboardCapture::Take() {
  qApp->installEventFilter(this);
  Grab();
}

void KeyboardCapture::LetGo() {
  qApp->removeEventFilter(this);
  if (window_ && QWidget::keyboardGrabber() == window_) window_->releaseKeyboard();
}

void KeyboardCapture::Grab() {
  if (window_ && window_->isVisible()) window_->grabKeyboard();
}

}  // namespace ui
