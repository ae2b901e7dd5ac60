#include "ui/main/tray_state.hpp"

#include "device/consumer_codes.hpp"

namespace ui {

TrayState::TrayState(TrayIcon& tray, QObject& window, KeyboardEvents& events)
    : tray_(tray), window_(window) {
  events.OnConsumer(device::kConsumerSpecialOn, [this] { ShowSpecialState(true); });
  events.OnConsumer(device::kConsumerSpecialOff, [this] { ShowSpecialState(false); });
}

void TrayState::ShowPresence(bool keyboardPresent) {
  OnWindowThread([this, keyboardPresent] {
    baseIcon_ = keyboardPresent ? kIconKeyboard : kIconNoKeyboard;
    tray_.SetIcon(baseIcon_);
  });
}

void TrayState::ShowSpecialState(bool on) {
  OnWindowThread([this, on] { tray_.SetIcon(on ? kIconSpecial : baseIcon_.load()); });
}

// Queued even on the window's thread, so that changes keep the order they were asked in.
void TrayState::OnWindowThread(std::function<void()> change) {
  QMetaObject::invokeMethod(&window_, std::move(change), Qt::QueuedConnection);
}

}  // namespace ui
