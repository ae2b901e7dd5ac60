// The lock that keeps the keyboard's configuration exchanges of all the user's processes apart:
// a lock file held with flock in the user's runtime folder, beside the instance lock. The window
// and zelvorctl each hold it from the first command of an exchange to its last, so a real
// keyboard never sees the commands of two programs mixed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/clock.hpp"

namespace platform {

inline constexpr std::string_view kExchangeLockName = "zelvor-exchange";

class ExchangeLockFile {
 public:
  // The lock file of the name in the user's runtime folder (or the given folder), opened but not
  // held; nothing when it cannot be opened.
  static std::optional<ExchangeLockFile> Open(std::string_view name = kExchangeLockName,
                                              std::optional<std::filesystem::path> folder = {});

  ExchangeLockFile(ExchangeLockFile&& other) noexcept;
  ExchangeLockFile& operator=(ExchangeLockFile&& other) noexcept;
  ~ExchangeLockFile();

  // Takes the lock, waiting while another process holds it, but for at most `patience`, asking
  // `sleep` for each pause between tries. False when the wait ran out: a holder that is stopped
  // (a suspended shell job) must not hang the caller for ever.
  bool Acquire(Milliseconds patience, const std::function<void(Milliseconds)>& sleep = Sleep);
  // Gives the lock back; nothing happens when it is not held.
  void Release();

 private:
  explicit ExchangeLockFile(int fd) : fd_(fd) {}
  void Close();

  int fd_ = -1;
};

}  // namespace platform
