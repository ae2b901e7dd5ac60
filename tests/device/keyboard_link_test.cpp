/*
 * Tests the link's three paths: replies to the engine, counts and consumer codes to the listener,
 * and the LED write. The first tests run on the virtual keyboard; the last swaps one library
 * function to make registration fail.
 */
#include "device/keyboard_link.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "device/result_codes.hpp"
#include "hidserv/virtual/service.hpp"
#include "in_process_keyboard.hpp"

namespace device {
namespace {

using testing::InProcessKeyboard;

// Polls up to 200 times, 5 ms apart, so for about a second, then checks one last time.
template <class Condition>
bool WaitFor(Condition condition) {
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return condition();
}

TEST(KeyboardLink, RepliesReachTheEngineWhileCountsAndConsumerCodesReachTheListener) {
  InProcessKeyboard kb;
  DeviceInfo::Bytes info{};
  EXPECT_EQ(kb.Commands().CmdReadInfo(info), kOk);
  EXPECT_EQ(kb.Link().DeviceCount(), 1);

  kb.Host().SendConsumerCode(0x02FF);
  kb.Host().Unplug();
  // Both events reach the listener asynchronously, so each is awaited before the exact contents
  // are compared.
  ASSERT_TRUE(WaitFor([&] { return !kb.DeviceCounts().empty(); }));
  ASSERT_TRUE(WaitFor([&] { return !kb.ConsumerCodes().empty(); }));
  EXPECT_EQ(kb.ConsumerCodes(), std::vector<uint16_t>{0x02FF});
  // Exactly one entry: the count of 1 present at opening is not reported as a change.
  EXPECT_EQ(kb.DeviceCounts(), std::vector<int>{0});
  EXPECT_EQ(kb.Link().DeviceCount(), 0);
}

TEST(KeyboardLink, TheLedStatusWriteReplacesTheLastOne) {
  InProcessKeyboard kb;
  const std::array<uint8_t, 2> bank1{0x05, 0x03};
  const std::array<uint8_t, 2> bank0{0x05, 0x02};
  EXPECT_GT(kb.Link().WriteLedStatus(bank1), 0);
  EXPECT_EQ(kb.Keyboard().LedStatus(), bank1);
  EXPECT_GT(kb.Link().WriteLedStatus(bank0), 0);
  EXPECT_EQ(kb.Keyboard().LedStatus(), bank0);
}

// A library that takes every call but the standing reads.
int32_t RefuseRead(const uint8_t*, HidServCallback, uint32_t, uint32_t, HidServHandle*) {
  return 0;
}

TEST(KeyboardLink, ARefusedRegistrationIsReportedNamingItsUnit) {
  InProcessKeyboard kb;  // the keyboard the refusing library fronts
  HidServApi refusing = hidserv::virt::ServiceFunctions();
  // The other functions stay real, so the refused read is what makes Open fail.
  refusing.RequestAsyncRead = RefuseRead;

  KeyboardLink link(refusing, {});
  const LinkOpening both = link.Open(nullptr);
  EXPECT_FALSE(both.Ok());
  EXPECT_NE(both.Failure().find("consumer keys"), std::string::npos) << both.Failure();

  // Without the consumer unit the command unit's read is the one refused, so the message names the
  // replies instead.
  const LinkOpening commandOnly = link.Open(nullptr, LinkReads::CommandOnly);
  EXPECT_FALSE(commandOnly.Ok());
  EXPECT_NE(commandOnly.Failure().find("replies"), std::string::npos) << commandOnly.Failure();
}

}  // namespace
}  // namespace device
