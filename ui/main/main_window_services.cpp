#include "ui/main/main_window_services.hpp"

#include <QCoreApplication>
#include <cstdlib>

#include "ui/main/desktop_tray_icon.hpp"

namespace ui {
namespace {

// Until the assignment dialog is part of the window, a key click only gives the key its selected
// look for as long as the opening lasts.
class NoAssignmentDialog final : public AssignmentOpener {
 public:
  void OpenAssignment(const AssignmentTarget&) override {}
  bool ConfigurationDialogOpen() const override { return false; }
};

}  // namespace

MainWindowServices DesktopServices(const app::ProgramPaths& paths) {
  MainWindowServices services;
  services.paths = paths;
  services.linkKeyboard = [programDir = paths.programDir] {
    return device::KeyboardLink::BindOrExit(programDir, device::LinkTiming{});
  };
  services.tray = std::make_unique<DesktopTrayIcon>(paths.programDir / "icons");
  services.assignments = std::make_unique<NoAssignmentDialog>();
  services.endProcess = [](int code) { std::_Exit(code); };
  services.quit = [] { QCoreApplication::exit(0); };
  return services;
}

}  // namespace ui
