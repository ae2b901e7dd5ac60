/*
 * A flag guarded by a mutex: a Set with nobody waiting is kept for the next Wait, and repeated
 * Sets before it count once.
 */
#include "platform/auto_reset_event.hpp"

namespace platform {

void AutoResetEvent::Set() {
  {
    std::lock_guard lock(mutex_);
    signalled_ = true;
  }
  changed_.notify_one();
}

void AutoResetEvent::Reset() {
  std::lock_guard lock(mutex_);
  signalled_ = false;
}

WaitResult AutoResetEvent::Wait(Milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [this] { return signalled_; })) {
    return WaitResult::TimedOut;
  }
  // Cleared under the same lock, so one Set releases one waiter.
  signalled_ = false;
  return WaitResult::Signalled;
}

}  // namespace platform
