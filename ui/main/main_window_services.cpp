/*
 * Fills in the main window's services for a real run; members not set here keep the defaults of
 * the struct.
 */
#include "ui/main/main_window_services.hpp"

#include <QCoreApplication>
#include <cstdlib>

#include "ui/main/desktop_tray_icon.hpp"

namespace ui {
MainWindowServices DesktopServices(const app::ProgramPaths& paths) {
  MainWindowServices services;
  services.paths = paths;
  services.linkKeyboard = [programDir = paths.programDir] {
    return device::KeyboardLink::BindOrExit(programDir, device::LinkTiming{});
  };
  services.tray = std::make_unique<DesktopTrayIcon>(paths.programDir / "icons");
  services.watchDesktopFocus = true;
  services.joinSessionBus = true;
  // _Exit runs no destructors or atexit handlers, whereas quit below lets the event loop return.
  services.endProcess = [](int code) { std::_Exit(code); };
  services.quit = [] { QCoreApplication::exit(0); };
  return services;
}

}  // namespace ui
