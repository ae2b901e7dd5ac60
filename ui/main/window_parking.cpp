#include "ui/main/window_parking.hpp"

namespace ui {
namespace {

// A window of the taskbar; the main window starts as a tool window, which has no button there.
constexpr Qt::WindowFlags kTaskbarWindow = Qt::Window | Qt::FramelessWindowHint;

}  // namespace

WindowParking::WindowParking(QWidget& window, TrayIcon& tray) : window_(window), tray_(tray) {
  tray_.OnTrayChange([this](bool hasTray) {
    if (!hasTray && !left_ && !window_.isVisible()) Minimise();
  });
}

void WindowParking::PutAway() {
  if (tray_.DesktopHasTray()) {
    window_.hide();
  } else {
    Minimise();
  }
}

void WindowParking::AfterStart(bool openingToCome) {
  if (openingToCome) {
    window_.hide();
  } else {
    PutAway();
  }
}

void WindowParking::Open() {
  // A program cannot bring its own minimised window back on Wayland; a window shown afresh opens
  // normally everywhere. One the user brought back from the taskbar is the active window.
  if (window_.isMinimized() || (minimised_ && !window_.isActiveWindow())) window_.hide();
  minimised_ = false;
  window_.setWindowFlags(kTaskbarWindow);
  window_.showNormal();
  window_.raise();
  window_.activateWindow();
}

void WindowParking::Leave() {
  left_ = true;
  window_.hide();
}

void WindowParking::Minimise() {
  window_.setWindowFlags(kTaskbarWindow);
  window_.showMinimized();
  minimised_ = true;
}

}  // namespace ui
