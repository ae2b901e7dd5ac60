#include "platform/exchange_lock_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/user_dirs.hpp"

namespace platform {
namespace {

// Short enough that a waiting program follows the holder within a millisecond or two; an
// exchange lasts at least the keyboard's 10 ms end pause, so few tries are made.
constexpr Milliseconds kRetryPause{1};

// One try: true when taken, false when another process holds it (or flock fails for good).
bool TryLock(int fd) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

std::optional<ExchangeLockFile> ExchangeLockFile::Open(
    std::string_view name, std::optional<std::filesystem::path> folder) {
  const auto dir = folder ? folder : RuntimeDir();
  if (!dir) return std::nullopt;
  const std::filesystem::path path = *dir / (std::string(name) + ".lock");
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  return ExchangeLockFile(fd);
}

ExchangeLockFile::ExchangeLockFile(ExchangeLockFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

ExchangeLockFile& ExchangeLockFile::operator=(ExchangeLockFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ExchangeLockFile::~ExchangeLockFile() {
  Close();
}

bool ExchangeLockFile::Acquire(Milliseconds patience,
                               const std::function<void(Milliseconds)>& sleep) {
  if (fd_ < 0) return false;
  for (Milliseconds waited{0};; waited += kRetryPause) {
    if (TryLock(fd_)) return true;
    if (errno != EWOULDBLOCK || waited >= patience) return false;
    sleep(kRetryPause);
  }
}

void ExchangeLockFile::Release() {
  // Unlocking a lock that is not held does nothing; a failure leaves it to the close.
  if (fd_ >= 0) flock(fd_, LOCK_UN);
}

// Closing the file gives the lock up too.
void ExchangeLockFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
