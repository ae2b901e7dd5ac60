// zelvor: the keyboard program. Resolves its folders, applies the single-instance rule, then runs
// the main window for the life of the process; it lives in the notification area.
#include <QApplication>
#include <string>
#include <vector>

#include "app/program_paths.hpp"
#include "app/shell/command_line.hpp"
#include "app/shell/instance_rule.hpp"
#include "platform/user_dirs.hpp"
#include "ui/main/main_skin.hpp"
#include "ui/main/zelvor_dlg.hpp"

int main(int argc, char** argv) {
  const app::ProgramPaths paths = app::ResolveProgramPaths();
  const app::CommandLine line =
      app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  app::InstanceDecision instance = app::ApplyInstanceRule(
      line, {.ownFileName = std::filesystem::read_symlink("/proc/self/exe").filename().string(),
             .companion = paths.companion,
             .folder = platform::RuntimeDir()});
  if (instance.endLaunch) return 0;

  QApplication application(argc, argv);
  ui::MainSkin::Preload(paths);  // decoded while the window is made
  QApplication::setQuitOnLastWindowClosed(false);
  ui::MainWindowServices services = ui::DesktopServices(paths);
  services.instanceLock = std::move(instance.lock);
  services.suppressAutoOpen = instance.suppressAutoOpen;
  ui::CZelvorDlg window(std::move(services));
  window.Start();
  QApplication::exec();
  return 0;  // every end of the program is exit code 0
}
