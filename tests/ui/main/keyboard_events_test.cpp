#include "ui/main/keyboard_events.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace ui {
namespace {

using namespace std::chrono_literals;

// What the presence is to the events: a device-count handler reaching an object that goes.
struct CountOwner {
  explicit CountOwner(KeyboardEvents& events) {
    events.OnDeviceCount([this](int count) {
      entered = true;
      std::this_thread::sleep_for(30ms);
      lastCount = count;
      finished = true;
    });
  }
  std::atomic<bool> entered{false};
  std::atomic<bool> finished{false};
  int lastCount = -1;
};

TEST(KeyboardEvents, ForgettingTheDeviceCountWaitsForItsHandlerAndThenDropsCounts) {
  KeyboardEvents events;
  auto owner = std::make_unique<CountOwner>(events);
  std::thread library([&events] { events.OnDeviceCountChanged(1); });
  while (!owner->entered) std::this_thread::sleep_for(1ms);

  events.ForgetDeviceCount();
  EXPECT_TRUE(owner->finished);
  EXPECT_EQ(owner->lastCount, 1);
  owner.reset();  // what the window's end does next
  library.join();
  events.OnDeviceCountChanged(0);  // reaches nobody
}

}  // namespace
}  // namespace ui
