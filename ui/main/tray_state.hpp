// The program's notification-area icon: made once the main window is up, with the three items
// of its menu, and showing 128 without a keyboard, 141 with one (the base icon), and 142 while
// the keyboard reports its special state. Every change is made on the window's thread, in the
// order it was asked for, whatever thread asked.
#pragma once

#include <atomic>
#include <functional>

#include "ui/main/main_context.hpp"
#include "ui/main/tray_icon.hpp"

namespace ui {

// The icon's message to the window: its id in wParam, the mouse's in lParam.
inline constexpr uint32_t kMessageTray = 1725;
inline constexpr uint64_t kTrayIconId = 140;
inline constexpr int64_t kTrayDoubleClick = 0x0203;  // the left button's double click

class TrayState {
 public:
  // Hears the special state's consumer codes; the icon's commands (Open, About, Exit) go to
  // `onCommand` on the window's thread, Open by way of the icon's message.
  TrayState(const MainContext& context, TrayIcon& tray, std::function<void(int)> onCommand);

  // Makes the icon, once. Asking the desktop for its notification area takes a while, so where
  // the window is showing this waits until it has drawn itself.
  void CreateIcon();
  // The tooltip in the window's language, once the language changed.
  void Relabel();
  // The keyboard came or went: its icon becomes the base icon and is shown. Any thread.
  void ShowPresence(bool keyboardPresent);
  int BaseIcon() const { return baseIcon_; }

 private:
  void MakeIcon();
  void ShowSpecialState(bool on);
  void Show(int icon);
  void OnWindowThread(std::function<void()> change);

  const MainContext& context_;
  TrayIcon& tray_;
  std::function<void(int)> onCommand_;
  bool created_ = false;
  int shownIcon_ = kIconNoKeyboard;  // window's thread
  std::atomic<int> baseIcon_{kIconNoKeyboard};
};

}  // namespace ui
