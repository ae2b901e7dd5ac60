#include "device/async_events.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "device/keyboard_link.hpp"
#include "hidserv/abi/unit_id.hpp"

namespace device {
namespace {

using namespace std::chrono_literals;

HidServEvent ConsumerEvent(uint16_t code) {
  HidServEvent event{};
  event.kind = HIDSERV_EVENT_REPORT;
  event.unitTag = hidserv::kUnitTagConsumer;
  event.consumerCode = code;
  return event;
}

// A sink whose consumer call takes a while and then writes its own state, as the window's parts
// do; the test owns it on the heap so that a call outliving it is a use after free.
class SlowSink final : public AsyncEventSink {
 public:
  void OnDeviceCountChanged(int) override {}
  void OnCommandReport(const uint8_t*, int) override {}
  void OnConsumerCode(uint16_t code) override {
    entered = true;
    std::this_thread::sleep_for(30ms);
    lastCode = code;
    finished = true;
  }

  std::atomic<bool> entered{false};
  std::atomic<bool> finished{false};
  uint16_t lastCode = 0;
};

void WaitUntil(const std::atomic<bool>& flag) {
  while (!flag) std::this_thread::sleep_for(1ms);
}

struct ClearCase {
  const char* name;
  bool replacedFirst;  // another sink took over while the call was under way
};

class ClearingASink : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearingASink, WaitsForTheCallUnderWayOnIt) {
  auto sink = std::make_unique<SlowSink>();
  SlowSink other;
  SetAsyncEventSink(sink.get());
  std::thread library([] {
    const HidServEvent event = ConsumerEvent(0x02FF);
    OnAsyncEvent(&event);
  });
  WaitUntil(sink->entered);
  if (GetParam().replacedFirst) SetAsyncEventSink(&other);

  ClearAsyncEventSink(sink.get());
  EXPECT_TRUE(sink->finished);
  EXPECT_EQ(sink->lastCode, 0x02FF);
  sink.reset();  // what its owner does next
  library.join();

  const HidServEvent later = ConsumerEvent(0x0401);
  OnAsyncEvent(&later);
  EXPECT_EQ(other.lastCode, GetParam().replacedFirst ? 0x0401 : 0);
  ClearAsyncEventSink(&other);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearingASink,
                         ::testing::Values(ClearCase{"InForce", false},
                                           ClearCase{"ReplacedByAnother", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The library as far as a link opening needs it: every registration is taken.
int32_t TakeRead(const uint8_t*, HidServCallback, uint32_t, uint32_t, HidServHandle* handle) {
  *handle = 1;
  return 1;
}
int32_t DeleteNothing(HidServHandle) {
  return 1;
}

HidServApi RegistrationsOnly() {
  HidServApi api{};
  api.RequestAsyncRead = TakeRead;
  api.DeleteRequestFromUnitId = DeleteNothing;
  return api;
}

// Hears the events, writing its own state on each as the window's parts do (two library threads
// deliver at once, hence the atomics).
class CountingListener final : public KeyboardListener {
 public:
  void OnDeviceCountChanged(int count) override { lastCount = count; }
  void OnConsumerCode(uint16_t) override {
    ++codes;
    heard = true;
  }

  std::atomic<int> lastCount{-1};
  std::atomic<int> codes{0};
  std::atomic<bool> heard{false};
};

// The window's end: the link goes, then the parts that listened, while the library's threads
// keep delivering events.
TEST(AsyncEvents, LinksAndTheirListenersGoWhileEventsArriveFromOtherThreads) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> library;
  for (int t = 0; t < 2; ++t) {
    library.emplace_back([&stop] {
      const HidServEvent code = ConsumerEvent(0x1810);
      HidServEvent count{};
      count.kind = HIDSERV_EVENT_DEVICE_COUNT;
      count.unitTag = hidserv::kUnitTagCommand;
      count.count = 1;
      while (!stop) {
        OnAsyncEvent(&code);
        OnAsyncEvent(&count);
      }
    });
  }
  for (int round = 0; round < 200; ++round) {
    auto listener = std::make_unique<CountingListener>();
    auto link = std::make_unique<KeyboardLink>(RegistrationsOnly(), LinkTiming{});
    ASSERT_TRUE(link->Open(listener.get()).Ok());
    WaitUntil(listener->heard);
    link.reset();
    listener.reset();
  }
  stop = true;
  for (std::thread& thread : library) thread.join();
}

}  // namespace
}  // namespace device
