/*
 * Tells whether the program already runs for this user, by a flock on a lock file and, apart from
 * that, by a scan of process folders. TryAcquire and HeldElsewhere both build their path with
 * LockPath, so they speak of the same lock only when given the same name and folder. The lock
 * lasts as long as the descriptor inside the InstanceLock stays open: moving the object hands the
 * lock on, destroying it gives the lock up. The file stays behind afterwards, so its mere presence
 * means nothing.
 */
#include "platform/single_instance.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/user_dirs.hpp"

namespace platform {
namespace {

std::optional<std::filesystem::path> LockPath(std::string_view name,
                                              const std::optional<std::filesystem::path>& folder) {
  const auto dir = folder ? folder : RuntimeDir();
  if (!dir) return std::nullopt;
  return *dir / (std::string(name) + ".lock");
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The parameters are unsigned because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::optional<pid_t> PidOfEntry(const std::filesystem::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  // "1234" gives 1234, while "self" or "12a" is no process folder and gives none.
  if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) return std::nullopt;
  return static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10));
}

// The file name of a process's executable; empty when it cannot be read (another user's
// process, a kernel thread). A deleted executable keeps its name.
std::string ExecutableName(const std::filesystem::path& processDir) {
  std::error_code error;
  std::string target = std::filesystem::read_symlink(processDir / "exe", error).string();
  if (error) return {};
  constexpr std::string_view kDeleted = " (deleted)";
  // "/opt/app (deleted)" is cut to "/opt/app", so the name returned is "app".
  if (target.size() > kDeleted.size() && target.ends_with(kDeleted)) {
    target.resize(target.size() - kDeleted.size());
  }
  return std::filesystem::path(target).filename().string();
}

}  // namespace

std::optional<InstanceLock> InstanceLock::TryAcquire(std::string_view name,
                                                     std::optional<std::filesystem::path> folder) {
  const auto path = LockPath(name, folder);
  if (!path) return std::nullopt;
  // An flock belongs to the open file, which a started program would share. O_CLOEXEC keeps such a
  // child from holding the lock after this process has ended.
  const int fd = open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return std::nullopt;
  }
  return InstanceLock(fd);
}

bool InstanceLock::HeldElsewhere(std::string_view name,
                                 std::optional<std::filesystem::path> folder) {
  const auto path = LockPath(name, folder);
  if (!path) return false;
  const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A shared lock is refused while an exclusive one is held, yet two processes asking at once do
  // not block each other. Closing the descriptor drops it again.
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
  close(fd);
  return held;
}

// The source is left with -1, so its destructor closes nothing and the lock survives the move.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  // Without this test a self-move would release the very lock it should keep.
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  Release();
}

// Setting -1 makes a second call, or the destructor after a call, do nothing instead of closing a
// number that may since belong to another file.
void InstanceLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

std::vector<pid_t> FindRunningInstances(std::string_view fileName,
                                        const std::filesystem::path& proc) {
  std::error_code error;
  std::vector<pid_t> matches;
  for (const auto& entry : std::filesystem::directory_iterator(proc, error)) {
    const std::optional<pid_t> pid = PidOfEntry(entry);
    struct stat owner {};
    // A process that ended after the listing fails the stat and is skipped.
    if (!pid || *pid == getpid() || stat(entry.path().c_str(), &owner) != 0 ||
        owner.st_uid != getuid()) {
      continue;
    }
    // An unreadable executable gives an empty name, which matches only an empty fileName.
    if (SameIgnoringCase(ExecutableName(entry.path()), fileName)) matches.push_back(*pid);
  }
  std::ranges::sort(matches);
  return matches;
}

}  // namespace platform
