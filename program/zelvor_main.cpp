// zelvor: the keyboard program. Resolves its folders, applies the single-instance rule, then runs
// the main window for the life of the process; it lives in the notification area.
#include <malloc.h>

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/program_paths.hpp"
#include "app/shell/command_line.hpp"
#include "app/shell/desktop_session.hpp"
#include "app/shell/instance_rule.hpp"
#include "app/shell/usage.hpp"
#include "app/shell/window_platform.hpp"
#include "app/version.hpp"
#include "platform/user_dirs.hpp"
#include "ui/controls/fonts_ahead.hpp"
#include "ui/main/main_skin.hpp"
#include "ui/main/screen_fit.hpp"
#include "ui/main/zelvor_dlg.hpp"

namespace {

// Without a desktop the program cannot run, but it can still hand over to the one that runs in
// the user's desktop session ("/Kill" from a terminal).
int EndWithoutDesktop(const app::CommandLine& line, const app::InstanceEnvironment& environment) {
  if (app::HandOffToRunningInstance(line, environment)) return 0;
  std::cerr << "zelvor: needs a desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set "
               "(start it from the desktop)\n";
  return app::kExitNoDesktopSession;
}

}  // namespace

int main(int argc, char** argv) {
  // The program stays for the whole desktop session. Left alone, glibc gives each of the threads
  // that come and go (picture decoding, the file dialog's folder reader) a heap of its own, whose
  // freed memory stays resident for good; two heaps keep about half a megabyte less after every
  // window was used once (bench/tray_memory.sh), and the threads seldom allocate at once.
  mallopt(M_ARENA_MAX, 2);
  const app::CommandLine line =
      app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (line.version) {
    std::cout << "zelvor " << app::kVersion << '\n';
    return 0;
  }
  const app::ProgramPaths paths = app::ResolveProgramPaths();
  const platform::RuntimeFolder runtime = platform::FindRuntimeDir();
  const app::InstanceEnvironment environment{
      .ownFileName = std::filesystem::read_symlink("/proc/self/exe").filename().string(),
      .companion = paths.companion,
      .folder = runtime.dir};
  if (!app::HasDesktopSession()) return EndWithoutDesktop(line, environment);
  if (!runtime.dir) {
    std::cerr << "zelvor: running without the single-instance lock: " << runtime.problem << '\n';
  }
  app::InstanceDecision instance = app::ApplyInstanceRule(line, environment);
  if (instance.endLaunch) return 0;

  // Qt reads the platform from its arguments; unlike the environment, they do not reach the
  // programs this one starts.
  std::string platform = app::WindowPlatform();
  std::string platformOption = "-platform";
  std::vector<char*> qtArgs(argv, argv + argc);
  if (!platform.empty())
    qtArgs.insert(qtArgs.begin() + 1, {platformOption.data(), platform.data()});
  qtArgs.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgs.size()) - 1;
  std::optional<QApplication> application;
  application.emplace(qtArgc, qtArgs.data());
  if (const std::optional<double> fit = ui::MainWindowFitFactor(paths)) {
    application.reset();
    ui::StartAtLowerScale(*fit, [&] { application.emplace(qtArgc, qtArgs.data()); });
  }
  const std::future<void> fonts = ui::LoadFontsAhead();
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
