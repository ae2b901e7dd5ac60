// Which icon the notification area shows: 128 without a keyboard, 141 with one (the base icon),
// and 142 while the keyboard reports its special state. Every change is made on the window's
// thread, in the order it was asked for, whatever thread asked.
#pragma once

#include <QObject>
#include <atomic>

#include "ui/main/keyboard_events.hpp"
#include "ui/main/tray_icon.hpp"

namespace ui {

class TrayState {
 public:
  // Hears the special state's consumer codes from `events`; changes run on `window`'s thread.
  TrayState(TrayIcon& tray, QObject& window, KeyboardEvents& events);

  // The keyboard came or went: its icon becomes the base icon and is shown. Any thread.
  void ShowPresence(bool keyboardPresent);
  int BaseIcon() const { return baseIcon_; }

 private:
  void ShowSpecialState(bool on);
  void OnWindowThread(std::function<void()> change);

  TrayIcon& tray_;
  QObject& window_;
  std::atomic<int> baseIcon_{kIconNoKeyboard};
};

}  // namespace ui
