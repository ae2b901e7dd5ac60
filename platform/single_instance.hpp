// The program's single-instance rule on Linux: the named mutex becomes a lock file held with
// flock in the user's runtime folder, and the running instance is found by its executable name
// under /proc.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A named lock of the user. Whoever holds it is the running instance.
class InstanceLock {
 public:
  // Takes the lock when nobody holds it; nothing when another process does. The lock file lies
  // in the user's runtime folder (or the given folder).
  static std::optional<InstanceLock> TryAcquire(std::string_view name,
                                                std::optional<std::filesystem::path> folder = {});
  // Whether another process holds the lock.
  static bool HeldElsewhere(std::string_view name,
                            std::optional<std::filesystem::path> folder = {});

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  ~InstanceLock();

  // Gives the lock up (closing the handle, as the exit does).
  void Release();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The processes of this user, other than this one, whose executable's file name equals `fileName`
// without regard to case, lowest id first; none when there are none. Scans /proc (or the given
// folder). Several are found when the user runs the program in more than one session (each with
// its own runtime folder): the hand-off goes to the one that listens in ours.
std::vector<pid_t> FindRunningInstances(std::string_view fileName,
                                        const std::filesystem::path& proc = "/proc");

}  // namespace platform
