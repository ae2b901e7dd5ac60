#include "hidserv/virtual/keyboard_host.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace hidserv::virt {
namespace {

using namespace std::chrono_literals;

// Records what a client receives and lets a test wait for it.
class RecordingSink : public KeyboardSink {
 public:
  void OnReply(const Report& reply) override { Add("reply " + std::to_string(reply[3])); }
  void OnDeviceCount(int count) override { Add("count " + std::to_string(count)); }
  void OnConsumerCode(uint16_t code) override { Add("consumer " + std::to_string(code)); }

  std::vector<std::string> WaitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 2s, [&] { return events_.size() >= n; });
    return events_;
  }

 private:
  void Add(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

Report ReadInfo() {
  Report r{};
  r[0] = 4;
  r[3] = 3;
  r[4] = 44;
  r[1] = 3 + 44;
  return r;
}

TEST(KeyboardHost, RepliesGoToTheWriterAndChangesToEveryClient) {
  KeyboardHost host;
  RecordingSink a, b;
  host.Attach(&a);
  host.Attach(&b);
  ASSERT_TRUE(host.Write(&a, ReadInfo()));
  a.WaitFor(1);
  host.SendConsumerCode(0x02FF);
  host.Unplug();
  EXPECT_EQ(a.WaitFor(3), (std::vector<std::string>{"reply 3", "consumer 767", "count 0"}));
  EXPECT_EQ(b.WaitFor(2), (std::vector<std::string>{"consumer 767", "count 0"}));
  host.Detach(&a);
  host.Detach(&b);
}

TEST(KeyboardHost, AnUnpluggedKeyboardTakesNoWritesAndLosesItsPendingReplies) {
  KeyboardHost host;
  RecordingSink a;
  host.Attach(&a);
  host.SetLatency(200ms);
  ASSERT_TRUE(host.Write(&a, ReadInfo()));
  host.Unplug();
  EXPECT_FALSE(host.Write(&a, ReadInfo()));
  EXPECT_FALSE(host.StatusWrite(std::array<uint8_t, 2>{5, 3}));
  EXPECT_EQ(host.DeviceCount(), 0);
  host.SendConsumerCode(1);  // an unplugged keyboard sends nothing
  host.Plug();
  EXPECT_EQ(a.WaitFor(2), (std::vector<std::string>{"count 0", "count 1"}));
  std::this_thread::sleep_for(300ms);  // past the reply's latency: it never comes
  EXPECT_EQ(a.WaitFor(2).size(), 2u);
  host.Detach(&a);
}

TEST(KeyboardHost, TheLedUnitKeepsTheLastBytesWritten) {
  KeyboardHost host;
  ASSERT_TRUE(host.StatusWrite(std::array<uint8_t, 2>{0x05, 0x03}));
  EXPECT_EQ(host.Keyboard().LedStatus(), (std::array<uint8_t, 2>{0x05, 0x03}));
}

}  // namespace
}  // namespace hidserv::virt
