#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {
namespace {

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// The mode the file ends with: the old file's, or what a new file would get under the umask
// (read from /proc, since umask() would change it for every thread while it is asked).
mode_t TargetMode(const std::filesystem::path& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = 022;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0)
      mask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  return 0666 & ~mask;
}

constexpr std::string_view kTemporarySuffix = "XXXXXX";
// How often a write makes a new temporary file when the one it made was swept away at once.
constexpr int kTemporaryTries = 3;

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// ".NAME." followed by what mkstemp and mkdtemp put in place of the six X: letters and digits.
bool IsTemporaryOf(std::string_view entry, const std::string& targetName) {
  const std::string head = "." + targetName + ".";
  if (entry.size() != head.size() + kTemporarySuffix.size() || !entry.starts_with(head)) {
    return false;
  }
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(head.size()), entry.end(),
                     [](unsigned char c) { return std::isalnum(c); });
}

// A temporary file of the target, made and locked; -1 when none could be made.
int MakeLockedTemporary(const std::filesystem::path& target, std::string& temp) {
  for (int i = 0; i < kTemporaryTries; ++i) {
    temp = (FolderOf(target) /
            ("." + target.filename().string() + "." + std::string(kTemporarySuffix)))
               .string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return -1;
    if (LockTemporary(fd)) return fd;
    close(fd);  // swept away before it was locked: nothing of it is left to keep
  }
  errno = EAGAIN;
  return -1;
}

// Removes one entry when nobody holds it: the process that made it ended before finishing.
bool RemoveIfAbandoned(const std::filesystem::path& entry) {
  const int fd = open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat held {};
  struct stat named {};
  bool removed = false;
  if (fstat(fd, &held) == 0 && held.st_uid == geteuid() &&
      (S_ISREG(held.st_mode) || S_ISDIR(held.st_mode)) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(entry.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
      named.st_ino == held.st_ino) {
    std::error_code error;
    removed = std::filesystem::remove_all(entry, error) > 0;
  }
  close(fd);  // only read, and locked while it was removed
  return removed;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
  std::string temp;
  const int fd = MakeLockedTemporary(target, temp);
  if (fd < 0) return false;
  int error = 0;  // the first failure's
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
  if (const mode_t mode = TargetMode(target); fchmod(fd, mode) != 0 && error == 0) error = errno;
  // Renamed while still locked, or a sweep could take it between the close and the rename.
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) unlink(temp.c_str());
  // After fsync the bytes are on disk; the close only gives up the descriptor and its lock.
  close(fd);
  errno = error;
  return error == 0;
}

int RemoveAbandonedTemporaries(const std::filesystem::path& target) {
  const std::string name = target.filename().string();
  std::error_code error;
  std::vector<std::filesystem::path> found;  // removed once the folder is read
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(target), error)) {
    if (IsTemporaryOf(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  return static_cast<int>(std::count_if(found.begin(), found.end(), RemoveIfAbandoned));
}

bool LockTemporary(int fd) {
  struct stat st {};
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return fstat(fd, &st) == 0 && st.st_nlink > 0;
}

}  // namespace platform
