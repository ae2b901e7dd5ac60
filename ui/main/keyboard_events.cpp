/*
 * Keeps one handler for the device count and one for each consumer code, and calls it directly on
 * the thread that delivers the event.
 */
#include "ui/main/keyboard_events.hpp"

namespace ui {

void KeyboardEvents::OnDeviceCount(std::function<void(int)> handler) {
  countHandler_ = std::move(handler);
}

// Registering a code again replaces its earlier handler.
void KeyboardEvents::OnConsumer(uint16_t code, std::function<void()> handler) {
  consumerHandlers_[code] = std::move(handler);
}

void KeyboardEvents::OnDeviceCountChanged(int count) {
  if (countHandler_) countHandler_(count);
}

void KeyboardEvents::OnConsumerCode(uint16_t code) {
  if (const auto found = consumerHandlers_.find(code); found != consumerHandlers_.end()) {
    found->second();
  }
}

}  // namespace ui
