// An auto-reset event: Set wakes one waiter, or the next one to wait, and clears itself.
#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/clock.hpp"

namespace platform {

enum class WaitResult { Signalled, TimedOut };

class AutoResetEvent {
 public:
  void Set();
  void Reset();
  WaitResult Wait(Milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_ = false;
};

}  // namespace platform
