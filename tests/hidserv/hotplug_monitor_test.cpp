#include "hidserv/hidraw/hotplug_monitor.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace hidserv::hidraw {
namespace {

using namespace std::chrono_literals;
using Wake = HotplugMonitor::Wake;

TEST(HotplugMonitorTest, WakesForPokesThePeriodAndStop) {
  // A period far longer than the test: only a poke or the stop can end these waits.
  std::unique_ptr<HotplugMonitor> slow = HotplugMonitor::Open(HotplugSource::kRescan, 1h);
  ASSERT_NE(slow, nullptr);
  EXPECT_FALSE(slow->UsesUdev());
  slow->Poke();
  slow->Poke();
  EXPECT_EQ(slow->Wait(), Wake::kPoke);  // two pokes, one wake-up
  std::thread stopper([&] { slow->RequestStop(); });
  EXPECT_EQ(slow->Wait(), Wake::kStop);
  stopper.join();
  EXPECT_EQ(slow->Wait(), Wake::kStop);

  std::unique_ptr<HotplugMonitor> fast = HotplugMonitor::Open(HotplugSource::kRescan, 1ms);
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(fast->Wait(), Wake::kDevicesChanged);
}

}  // namespace
}  // namespace hidserv::hidraw
