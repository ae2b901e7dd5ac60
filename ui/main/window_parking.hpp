// Where the main window goes when it is put away, and how it comes back. While the desktop has a
// notification area the window hides into it and the tray's Open brings it back. Without one a
// hidden window could not be reached again, so it is minimised to the taskbar instead; a
// notification area that goes away brings a hidden window back there, and one that comes is used
// from then on.
#pragma once

#include <QWidget>

#include "ui/main/tray_icon.hpp"

namespace ui {

class WindowParking {
 public:
  // `window` is the main window's surface.
  WindowParking(QWidget& window, TrayIcon& tray);

  // Closing, Cancel, OK and the keyboard's removal.
  void PutAway();
  // The end of the initialisation. The window stays hidden while an opening is to come (the
  // keyboard's first arrival); otherwise it is put away.
  void AfterStart(bool openingToCome);
  // Shows the window normally, with a taskbar button, and brings it forward.
  void Open();
  // The exit: the window hides and nothing brings it back.
  void Leave();
  // The window's Minimize button, and putting it away without a notification area.
  void Minimise();

 private:
  QWidget& window_;
  TrayIcon& tray_;
  bool left_ = false;
  // Qt cannot tell whether a Wayland window is minimised (the desktop does not say), so the
  // program remembers that it asked for it.
  bool minimised_ = false;
};

}  // namespace ui
