// What the keyboard does by itself, handed to the parts that own each event: the device count to
// the presence, each consumer code to the part that acts on it. The link opens before most parts
// exist, so handlers may be registered while events come (an event before its handler means
// nothing yet); they run on the library's threads, so they stay short and hand work on.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "device/keyboard_link.hpp"

namespace ui {

class KeyboardEvents final : public device::KeyboardListener {
 public:
  void OnDeviceCount(std::function<void(int)> handler);
  void OnConsumer(uint16_t code, std::function<void()> handler);
  // Device counts go nowhere from now on; returns once a call of the handler under way on
  // another thread has ended, so that what the handler reaches may go. Not from the handler.
  void ForgetDeviceCount();

  void OnDeviceCountChanged(int count) override;
  // Codes nobody registered (0x1801 to 0x1804 and the rest) mean nothing to the program.
  void OnConsumerCode(uint16_t code) override;

 private:
  std::mutex mutex_;
  std::condition_variable countCallEnded_;
  std::function<void(int)> countHandler_;
  int countCallsUnderWay_ = 0;
  std::map<uint16_t, std::function<void()>> consumerHandlers_;
};

}  // namespace ui
