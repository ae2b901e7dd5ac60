#include "ui/dialogs/keyboard_capture.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/qt/key_event_message.hpp"

namespace ui {

KeyboardCapture::KeyboardCapture(QWidget& window, Clock clock)
    : window_(&window), clock_(std::move(clock)) {
  releaseTimer_.setSingleShot(true);
  releaseTimer_.setInterval(kRepeatPairWaitMs);
  connect(&releaseTimer_, &QTimer::timeout, this, [this] { DeliverHeldRelease(); });
}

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
  DeliverHeldRelease();
  if (!Active()) return;  // the handler ended the capture itself
  handler_ = nullptr;
  swallowedDown_.clear();
  if (pauses_ == 0) LetGo();
}

KeyboardCapture::Pause::Pause(KeyboardCapture& capture) : capture_(capture) {
  if (capture_.pauses_++ == 0 && capture_.Active()) capture_.LetGo();
}

KeyboardCapture::Pause::~Pause() {
  if (--capture_.pauses_ == 0 && capture_.Active()) capture_.Take();
}

// A key event reaches the application first as sent to its window, then once more as that window
// hands it to the focused control: only the first is looked at, and only the dialog's own. The
// desktop gives a window keys only while it has the focus.
bool KeyboardCapture::eventFilter(QObject* watched, QEvent* event) {
  const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (!keyEvent || !window_ || watched != window_->windowHandle()) return false;
  return OnKey(*static_cast<QKeyEvent*>(event));
}

bool KeyboardCapture::OnKey(const QKeyEvent& event) {
  const std::optional<platform::KeyMessage> message = platform::KeyMessageOfEvent(event);
  if (!message) return false;
  const quint32 code = event.nativeScanCode();
  const bool pressed = event.type() == QEvent::KeyPress;
  if (pressed && heldRelease_ && heldRelease_->nativeScanCode == code &&
      heldRelease_->timestamp == event.timestamp()) {
    heldRelease_.reset();
    releaseTimer_.stop();
    const std::optional<platform::KeyMessage> repeat =
        platform::KeyMessageFromNativeScanCode(code, true, true);
    const bool swallowed = Deliver(repeat.value_or(*message));
    if (swallowed) swallowedDown_.insert(code);
    return swallowed;
  }
  DeliverHeldRelease();
  if (!Active()) return false;
  if (!pressed && swallowedDown_.erase(code) > 0 && event.timestamp() != 0 &&
      !event.isAutoRepeat()) {
    heldRelease_ = HeldRelease{*message, code, event.timestamp(), clock_()};
    releaseTimer_.start();
    return true;
  }
  const bool swallowed = Deliver(*message);
  if (pressed && swallowed) swallowedDown_.insert(code);
  return swallowed;
}

void KeyboardCapture::DeliverHeldRelease() {
  releaseTimer_.stop();
  if (!heldRelease_) return;
  const HeldRelease held = *heldRelease_;
  heldRelease_.reset();
  if (!Active()) return;
  lateMs_ = clock_() - held.heldAt;
  Deliver(held.message);
  lateMs_ = 0;
}

bool KeyboardCapture::Deliver(const platform::KeyMessage& message) {
  // The handler may stop the capture; it is kept alive until it returns.
  const Handler handler = handler_;
  return handler(message);
}

void KeyboardCapture::Take() {
  qApp->installEventFilter(this);
}

void KeyboardCapture::LetGo() {
  qApp->removeEventFilter(this);
}

}  // namespace ui
