// What the main window is given by start-up: the paths, how to reach the keyboard, the tray,
// and how the process ends. Tests replace the parts that reach outside the process.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/program_paths.hpp"
#include "device/keyboard_link.hpp"
#include "platform/clock.hpp"
#include "platform/single_instance.hpp"
#include "ui/main/assignment_opener.hpp"
#include "ui/main/tray_icon.hpp"

namespace ui {

struct MainWindowServices {
  app::ProgramPaths paths;
  // The link to the keyboard: the HID service library bound and started; the process ends when
  // it cannot be.
  std::function<std::unique_ptr<device::KeyboardLink>()> linkKeyboard;
  std::unique_ptr<TrayIcon> tray;
  // Opens the assignment dialog for a key; none: the window's own dialog (tests observe the
  // openings with one of theirs).
  std::unique_ptr<AssignmentOpener> assignments;
  // Monotonic milliseconds: the timing of macro recording in the window's own assignment dialog.
  std::function<uint64_t()> clock = platform::TickCount;
  // The instance lock, held until the exit releases it.
  std::optional<platform::InstanceLock> instanceLock;
  // Set by "/Start"; the window sets it too when no keyboard is there at start.
  bool suppressAutoOpen = false;
  // The named events are "/<prefix>Main_01" and on.
  std::string eventPrefix = "Zelvor_Event_";
  // Whether the focused window of the desktop is watched, for the profile to follow it; tests
  // report the focus themselves.
  bool watchDesktopFocus = false;
  // Whether the program offers itself on the user's session bus.
  bool joinSessionBus = false;
  // Ends the process at once (the version check's Cancel).
  std::function<void(int)> endProcess;
  // Ends the window's life: the exit command's last step.
  std::function<void()> quit;
  // How long a window on screen says the keyboard went away before it is put away.
  std::chrono::milliseconds keyboardGoneNotice{2500};
};

// The services of a real run.
MainWindowServices DesktopServices(const app::ProgramPaths& paths);

}  // namespace ui
