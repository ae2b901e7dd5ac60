// The doctor's checks beside the keyboard's nodes: the HID service library, the runtime folder,
// a running instance and the exchange lock, and the virtual keyboard's server.
#include "doctor_checks.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "app/shell/instance_rule.hpp"
#include "device/hidserv_binding.hpp"
#include "hidserv/hidraw/hidraw_node.hpp"
#include "platform/exchange_lock_file.hpp"
#include "platform/program_dir.hpp"
#include "platform/single_instance.hpp"

namespace zelvorctl {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVirtualLibrary = "libHidServVirtual.so";
constexpr const char* kVirtualServer = "zelvor-vkbd";
constexpr const char* kVirtualSocket = "zelvor-vkbd.sock";

// Only the file name decides, so the virtual library counts as chosen from whatever folder it is
// loaded.
bool UsesVirtualKeyboard(const DoctorSetup& setup) {
  return setup.library.filename() == kVirtualLibrary;
}

DoctorCheck CheckLibrary(const DoctorSetup& setup) {
  std::string why;
  // Binding the library is the test itself, and the reason it gives on failure goes into the
  // finding. The remedy then depends on where the path came from: a set variable is the user's to
  // correct, otherwise the installation is at fault.
  if (!device::BindHidService(setup.library, &why)) {
    return {"library", false, setup.library.string() + " cannot be used: " + why,
            std::getenv(device::kHidServVariable)
                ? "set ZELVOR_HIDSERV to a library that exists, or unset it"
                : "install the program again (the library belongs beside zelvorctl)"};
  }
  return {"library", true, setup.library.string() + " loads, with its twelve calls", {}};
}

DoctorCheck CheckRuntimeFolder(const DoctorSetup& setup) {
  if (!setup.runtime.dir) {
    return {"runtime folder", false, setup.runtime.problem,
            "make XDG_RUNTIME_DIR a folder of yours closed to others (chmod 700 it), or log in "
            "through a session that makes /run/user/" +
                std::to_string(setup.uid)};
  }
  return {"runtime folder", true, setup.runtime.dir->string() + ", yours alone (mode 0700)", {}};
}

DoctorCheck CheckInstance(const DoctorSetup& setup) {
  const std::string lock = app::kInstanceName + std::string(".lock");
  // The lock lies in the runtime folder, so without one there is nothing to test. "See above"
  // relies on RunDoctor listing the runtime folder's check before this one.
  if (!setup.runtime.dir) return {"program", false, "no runtime folder for its lock", "see above"};
  if (platform::InstanceLock::HeldElsewhere(app::kInstanceName, setup.runtime.dir))
    return {"program", true, "running (it holds " + lock + ")", {}};
  // Running or not, the check passes: the state is reported for information and does not affect
  // the exit code.
  return {"program", true, "not running (" + lock + " is free)", {}};
}

DoctorCheck CheckExchangeLock(const DoctorSetup& setup) {
  const std::string lock = std::string(platform::kExchangeLockName) + ".lock";
  if (!setup.runtime.dir) return {"exchange lock", false, "no runtime folder for it", "see above"};
  // A held lock is normal while an exchange is under way, so this passes as well and only the
  // wording hints at a stuck holder.
  if (platform::InstanceLock::HeldElsewhere(platform::kExchangeLockName, setup.runtime.dir)) {
    return {"exchange lock",
            true,
            lock +
                " is held: a program is talking to the keyboard now (if it stays held, a "
                "stopped zelvorctl or program holds it)",
            {}};
  }
  return {"exchange lock", true, lock + " is free", {}};
}

// Tells a live server from a socket file left behind: connect succeeds only while a process
// listens on the path.
bool ServerAnswers(const fs::path& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating NUL, so a path exactly as long as the array is refused
  // too. The strcpy below depends on this test to stay within bounds.
  if (socketPath.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, socketPath.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // The connection is only a probe and is closed without a byte being sent.
  close(fd);
  return connected;
}

DoctorCheck CheckVirtualServer(const DoctorSetup& setup) {
  const fs::path server = setup.programDir / kVirtualServer;
  // Programs start this file on demand, so it must be executable as well as present; otherwise the
  // check fails before the socket is tried.
  if (access(server.c_str(), X_OK) != 0) {
    return {"virtual keyboard", false, server.string() + " is missing",
            "install the program again (zelvor-vkbd belongs beside zelvorctl)"};
  }
  // The first operand guards the dereference of the optional folder. Without a folder the result
  // is the same as with no listener: the check passes, since the server is started when needed.
  if (setup.runtime.dir && ServerAnswers(*setup.runtime.dir / kVirtualSocket))
    return {"virtual keyboard", true, "its server answers", {}};
  return {"virtual keyboard",
          true,
          "no server runs now; the first program that uses the keyboard starts " + server.string(),
          {}};
}

}  // namespace

// Only the device tree follows `root`. The library, user and runtime folder are those of the
// running process, even when `root` names a fake tree.
DoctorSetup SystemDoctorSetup(const fs::path& root) {
  DoctorSetup setup;
  setup.tree.root = root;
  setup.programDir = platform::ProgramDir();
  setup.library = device::HidServLibraryPath(setup.programDir);
  setup.uid = getuid();
  setup.runtime = platform::FindRuntimeDir();
  setup.opener = hidserv::hidraw::OpenDeviceNode;
  return setup;
}

// The order matters to the reader: the instance and exchange lock checks refer back to the runtime
// folder's line. With the virtual library chosen, one passing line stands in for the node and udev
// rule checks, and the server's check is added at the end.
std::vector<DoctorCheck> RunDoctor(const DoctorSetup& setup) {
  std::vector<DoctorCheck> checks;
  if (UsesVirtualKeyboard(setup)) {
    checks.push_back({"keyboard",
                      true,
                      "the virtual keyboard is chosen (ZELVOR_HIDSERV); real keyboards are not "
                      "looked for",
                      {}});
  } else {
    checks = CheckKeyboardAccess(setup);
  }
  checks.push_back(CheckLibrary(setup));
  checks.push_back(CheckRuntimeFolder(setup));
  checks.push_back(CheckInstance(setup));
  checks.push_back(CheckExchangeLock(setup));
  if (UsesVirtualKeyboard(setup)) checks.push_back(CheckVirtualServer(setup));
  return checks;
}

}  // namespace zelvorctl
