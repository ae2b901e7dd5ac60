/*
 * Passes device counts and consumer codes to registered handlers. The mutex guards the
 * registrations, while handlers run from copies outside it.
 */
#include "ui/main/keyboard_events.hpp"

namespace ui {

void KeyboardEvents::OnDeviceCount(std::function<void(int)> handler) {
  std::lock_guard lock(mutex_);
  countHandler_ = std::move(handler);
}

void KeyboardEvents::OnConsumer(uint16_t code, std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  consumerHandlers_[code] = std::move(handler);
}

void KeyboardEvents::ForgetDeviceCount() {
  std::unique_lock lock(mutex_);
  countHandler_ = nullptr;
  // With the handler cleared under the same lock, no new call can start, so the count can only
  // fall to zero.
  countCallEnded_.wait(lock, [this] { return countCallsUnderWay_ == 0; });
}

// The handler runs without the lock (it may take locks of its own), counted so that forgetting
// it can wait.
void KeyboardEvents::OnDeviceCountChanged(int count) {
  std::function<void(int)> handler;
  {
    std::lock_guard lock(mutex_);
    if (!countHandler_) return;
    handler = countHandler_;
    // Raised in the same locked section that copies the handler, so ForgetDeviceCount cannot miss
    // a call about to begin.
    ++countCallsUnderWay_;
  }
  handler(count);
  {
    std::lock_guard lock(mutex_);
    --countCallsUnderWay_;
  }
  countCallEnded_.notify_all();
}

void KeyboardEvents::OnConsumerCode(uint16_t code) {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    if (const auto found = consumerHandlers_.find(code); found != consumerHandlers_.end()) {
      handler = found->second;
    }
  }
  if (handler) handler();
}

}  // namespace ui
