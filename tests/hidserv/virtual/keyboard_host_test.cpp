/*
 * Tests how one virtual keyboard is shared by several clients in a process. Recording sinks attach
 * to the host, requests go in through Write, and the tests compare the texts the sinks collected
 * with the expected order of events. The sinks are destroyed before the host, so the tests detach
 * them first.
 */
#include "hidserv/virtual/keyboard_host.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "recording_sink.hpp"

namespace hidserv::virt {
namespace {

using testing::ReadInfoRequest;
using testing::RecordingSink;

using namespace std::chrono_literals;

TEST(KeyboardHost, RepliesGoToTheWriterAndChangesToEveryClient) {
  KeyboardHost host;
  RecordingSink a, b;
  host.Attach(&a);
  host.Attach(&b);
  ASSERT_TRUE(host.Write(&a, ReadInfoRequest()));
  // Waits for the reply before causing further events, so that it is sure to come first in the
  // list.
  a.WaitFor(1);
  host.SendConsumerCode(0x02FF);
  host.Unplug();
  EXPECT_EQ(a.WaitFor(3), (std::vector<std::string>{"reply 3", "consumer 767", "count 0"}));
  // No "reply 3" here: b did not write the request. 767 is 0x02FF in decimal.
  EXPECT_EQ(b.WaitFor(2), (std::vector<std::string>{"consumer 767", "count 0"}));
  host.Detach(&a);
  host.Detach(&b);
}

TEST(KeyboardHost, CommandsOfOneClientInsideAnothersExchangeAreCounted) {
  KeyboardHost host;
  RecordingSink a, b;
  host.Attach(&a);
  host.Attach(&b);
  const auto command = [](uint8_t number) {
    Report r = ReadInfoRequest();
    r[3] = number;  // the checksum does not matter here: the host counts what arrives
    return r;
  };
  constexpr uint8_t kBegin = 1, kEnd = 2, kWrite = 6;
  // The last write comes from a while no exchange is open, which does not count either.
  const std::vector<std::pair<RecordingSink*, uint8_t>> takingTurns = {
      {&a, kBegin}, {&a, kWrite}, {&a, kEnd}, {&b, kBegin}, {&b, kEnd}, {&a, kWrite}};
  for (const auto& [from, number] : takingTurns) {
    ASSERT_TRUE(host.Write(from, command(number)));
  }
  EXPECT_EQ(host.InterleavedCommands(), 0);  // one after the other

  ASSERT_TRUE(host.Write(&a, command(kBegin)));
  ASSERT_TRUE(host.Write(&b, command(kWrite)));  // inside a's exchange
  // Counts as the second intrusion and also takes the exchange over from a, which is why a's own
  // end below becomes the third.
  ASSERT_TRUE(host.Write(&b, command(kBegin)));
  ASSERT_TRUE(host.Write(&a, command(kEnd)));  // now inside b's
  EXPECT_EQ(host.InterleavedCommands(), 3);
  host.Detach(&b);  // a client that leaves closes its exchange
  ASSERT_TRUE(host.Write(&a, command(kWrite)));
  EXPECT_EQ(host.InterleavedCommands(), 3);
  host.Detach(&a);
}

TEST(KeyboardHost, AnUnpluggedKeyboardTakesNoWritesAndLosesItsPendingReplies) {
  KeyboardHost host;
  RecordingSink a;
  host.Attach(&a);
  // Keeps the reply pending long enough for the unplug to overtake it.
  host.SetLatency(200ms);
  ASSERT_TRUE(host.Write(&a, ReadInfoRequest()));
  host.Unplug();
  EXPECT_FALSE(host.Write(&a, ReadInfoRequest()));
  EXPECT_FALSE(host.StatusWrite(std::array<uint8_t, 2>{5, 3}));
  EXPECT_EQ(host.DeviceCount(), 0);
  host.SendConsumerCode(1);  // an unplugged keyboard sends nothing
  host.Plug();
  EXPECT_EQ(a.WaitFor(2), (std::vector<std::string>{"count 0", "count 1"}));
  std::this_thread::sleep_for(300ms);  // past the reply's latency: it never comes
  // Two events are there already, so this returns at once; a late reply would make it three.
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
