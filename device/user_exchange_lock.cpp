#include "device/user_exchange_lock.hpp"

#include "platform/exchange_lock_file.hpp"

namespace device {
namespace {

class FileExchangeLock final : public ProcessExchangeLock {
 public:
  FileExchangeLock(platform::ExchangeLockFile file, const LinkTiming& timing)
      : file_(std::move(file)), patience_(timing.exchangeLockPatience), sleep_(timing.sleep) {}

  // A lock not had within the patience lets the exchange go ahead unshared: its holder is stopped
  // or hangs, and waiting longer would only hang this program as well.
  void Acquire() override { held_ = file_.Acquire(patience_, sleep_); }
  void Release() override {
    if (held_) file_.Release();
    held_ = false;
  }

 private:
  platform::ExchangeLockFile file_;
  platform::Milliseconds patience_;
  std::function<void(platform::Milliseconds)> sleep_;
  bool held_ = false;
};

}  // namespace

std::unique_ptr<ProcessExchangeLock> UserExchangeLock(const LinkTiming& timing) {
  std::optional<platform::ExchangeLockFile> file = platform::ExchangeLockFile::Open();
  if (!file) return nullptr;
  return std::make_unique<FileExchangeLock>(std::move(*file), timing);
}

}  // namespace device
