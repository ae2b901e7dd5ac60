// zelvorctl doctor: why the program does or does not reach the keyboard. Each check reads the
// machine as it is (sysfs, the device nodes, udev's rules and database, the seat, the runtime
// folder, the HID service library) and says ok, or what is wrong and the one step that mends it.
// Everything is read below a root folder standing for "/", so tests run the checks on fake trees.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hidserv/hidraw/sysfs_enumeration.hpp"
#include "platform/user_dirs.hpp"

namespace zelvorctl {

struct DoctorSetup {
  hidserv::hidraw::DeviceTree tree;  // sys/, dev/, run/, etc/, lib/ below its root
  std::filesystem::path programDir;
  std::filesystem::path library;  // the HID service library the program would load
  uid_t uid = 0;                  // the user the program runs as
  platform::RuntimeFolder runtime;
  // Opens a device node as the program does: a descriptor, or -1 with errno set.
  std::function<int(const std::filesystem::path&)> opener;
};

struct DoctorCheck {
  std::string subject;  // "keyboard", "hidraw1", "udev rule", ...
  bool ok = false;
  std::string finding;  // what was found, or what is wrong
  std::string fix;      // the step that mends it; empty when ok
};

// The setup of this process: the real root, the library ZELVOR_HIDSERV or the program folder
// names, this user and runtime folder, open(2).
DoctorSetup SystemDoctorSetup(const std::filesystem::path& root);

std::vector<DoctorCheck> RunDoctor(const DoctorSetup& setup);

// The checks of the keyboard's hidraw nodes and of the udev rule that opens them.
std::vector<DoctorCheck> CheckKeyboardAccess(const DoctorSetup& setup);

}  // namespace zelvorctl
