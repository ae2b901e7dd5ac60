#include "ui/main/tray_state.hpp"

#include "device/consumer_codes.hpp"
#include "ui/controls/after_first_paint.hpp"

namespace ui {

TrayState::TrayState(const MainContext& context, TrayIcon& tray, std::function<void(int)> onCommand)
    : context_(context), tray_(tray), onCommand_(std::move(onCommand)) {
  context.events.OnConsumer(device::kConsumerSpecialOn, [this] { ShowSpecialState(true); });
  context.events.OnConsumer(device::kConsumerSpecialOff, [this] { ShowSpecialState(false); });
  context.controls.Messages().HandleTagged(kMessageTray, kTrayIconId, [this](platform::LParam m) {
    if (m == kTrayDoubleClick) onCommand_(kCommandOpen);
  });
}

void TrayState::CreateIcon() {
  if (created_) return;
  created_ = true;
  QWidget& window = context_.controls.Surface();
  if (window.isVisible()) {
    AfterFirstPaint(window, [this] { MakeIcon(); });
  } else {
    MakeIcon();
  }
}

void TrayState::MakeIcon() {
  tray_.Create(
      shownIcon_, context_.language.Text("KEYBOARD_TRAY_DESC"),
      [this](int command) {
        if (command == kCommandOpen) {
          context_.controls.Messages().Send(kMessageTray, kTrayIconId, kTrayDoubleClick);
        } else {
          onCommand_(command);
        }
      },
      [this] { return TrayMenuTexts(context_.language); });
}

// An icon not made yet takes the language when it is made.
void TrayState::Relabel() {
  tray_.SetTooltip(context_.language.Text("KEYBOARD_TRAY_DESC"));
}

void TrayState::ShowPresence(bool keyboardPresent) {
  OnWindowThread([this, keyboardPresent] {
    baseIcon_ = keyboardPresent ? kIconKeyboard : kIconNoKeyboard;
    Show(baseIcon_);
  });
}

void TrayState::ShowSpecialState(bool on) {
  OnWindowThread([this, on] { Show(on ? kIconSpecial : baseIcon_.load()); });
}

// Also before the icon is made, which then shows the latest.
void TrayState::Show(int icon) {
  shownIcon_ = icon;
  tray_.SetIcon(icon);
}

// Queued even on the window's thread, so that changes keep the order they were asked in.
void TrayState::OnWindowThread(std::function<void()> change) {
  QMetaObject::invokeMethod(&context_.controls.Surface(), std::move(change), Qt::QueuedConnection);
}

}  // namespace ui
