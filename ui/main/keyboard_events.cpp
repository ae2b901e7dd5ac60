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

void KeyboardEvents::OnDeviceCountChanged(int count) {
  std::function<void(int)> handler;
  {
    std::lock_guard lock(mutex_);
    handler = countHandler_;
  }
  if (handler) handler(count);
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
