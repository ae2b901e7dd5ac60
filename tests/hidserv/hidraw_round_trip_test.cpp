// The program's own device link (transaction engine, command set, async events) bound to the
// hidraw library's twelve calls, against a fake tree backed by the virtual keyboard.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "device/exchanges.hpp"
#include "device/hidserv_api.hpp"
#include "device/keyboard_link.hpp"
#include "device/result_codes.hpp"
#include "fake_device_tree.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "hidserv/hidraw/library_api.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "socket_keyboard.hpp"

namespace hidserv::hidraw {
namespace {

using namespace std::chrono_literals;

// Fills the program's function table straight from the linked hidraw functions, so no shared
// library is loaded. A function added to the table must be assigned here too.
device::HidServApi HidrawApi() {
  device::HidServApi a;
  a.Debug = api::Debug;
  a.Init = api::Init;
  a.End = api::End;
  a.RequestGetDeviceCount = api::RequestGetDeviceCount;
  a.DeleteRequestFromUnitId = api::DeleteRequestFromUnitId;
  a.DeleteRequestFromHandle = api::DeleteRequestFromHandle;
  a.RequestWrite = api::RequestWrite;
  a.RequestWriteOne = api::RequestWriteOne;
  a.RequestStatusWrite = api::RequestStatusWrite;
  a.RequestStatusGet = api::RequestStatusGet;
  a.RequestAsyncRead = api::RequestAsyncRead;
  a.RequestStatusSetFeature = api::RequestStatusSetFeature;
  return a;
}

// What the link hears of the keyboard, kept for the test.
class Listener : public device::KeyboardListener {
 public:
  void OnDeviceCountChanged(int count) override {
    std::lock_guard lock(mutex_);
    counts_.push_back(count);
    changed_.notify_all();
  }
  void OnConsumerCode(uint16_t code) override {
    std::lock_guard lock(mutex_);
    codes_.push_back(code);
    changed_.notify_all();
  }

  // Searches everything heard so far, so a count that arrived before the call is found at once. An
  // older equal value also satisfies it: this shows that the count was seen, not that it is the
  // latest.
  bool WaitForCount(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] {
      return std::find(counts_.begin(), counts_.end(), count) != counts_.end();
    });
  }
  bool WaitForCode(uint16_t code) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(
        lock, 5s, [&] { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> counts_;
  std::vector<uint16_t> codes_;
};

// Short waits keep failing exchanges quick: an unanswered attempt costs 200 ms and the pause
// before a retry 1 ms. The sleep function keeps its default.
device::LinkTiming ShortTiming() {
  device::LinkTiming timing;
  timing.replyTimeout = platform::Milliseconds(200);
  timing.busyTakeover = platform::Milliseconds(20);
  timing.retryPause = platform::Milliseconds(1);
  timing.endPause = platform::Milliseconds(1);
  return timing;
}

// Each test gets a fresh tree, keyboard and open link. Requests go from the link through the
// hidraw functions to the socket keyboard, and events come back to the listener.
class HidrawRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The nodes must exist before the service starts, as the count is expected to be 1 right after
    // opening.
    tree.AddKeyboard();
    ServiceOptions options;
    options.tree = DeviceTree{tree.Root()};
    options.opener = keyboard.Opener();
    // The tree is an ordinary folder that raises no kernel device events, so the library looks
    // again every 10 ms.
    options.hotplug = HotplugSource::kRescan;
    options.rescanPeriod = 10ms;
    // Init has no parameter for these options, so they are set process-wide before it.
    api::SetServiceOptions(options);
    // As the program starts: bind, Init, consumer unit, then command unit, then count.
    const device::HidServApi hid = HidrawApi();
    ASSERT_GT(hid.Init(0), 0);
    link = std::make_unique<device::KeyboardLink>(hid, ShortTiming());
    ASSERT_TRUE(link->Open(&listener).Ok());
    ASSERT_EQ(link->DeviceCount(), 1);
  }

  void TearDown() override {
    // The service ends while listener, keyboard and tree are still alive; only then are the
    // default options put back for whatever runs next.
    link->EndService();
    api::SetServiceOptions(ServiceOptions{});
  }

  // The order matters: the keyboard refers to the tree, and the link, declared last, is destroyed
  // before everything it uses.
  testing::FakeDeviceTree tree;
  testing::SocketKeyboard keyboard{tree};
  Listener listener;
  std::unique_ptr<device::KeyboardLink> link;
};

TEST_F(HidrawRoundTripTest, TransactReadsTheInformationBlock) {
  std::array<uint8_t, device::kDeviceInfoSize> info{};
  ASSERT_EQ(link->Commands().CmdReadInfo(info), device::kOk);
  const std::vector<uint8_t> stored = keyboard.Keyboard().Dump(virt::Store::Info);
  // With both end iterators given, equal also fails when the lengths differ.
  EXPECT_TRUE(std::equal(info.begin(), info.end(), stored.begin(), stored.end()));
}

TEST_F(HidrawRoundTripTest, ACompositeExchangeWritesWhatTheKeyboardThenHolds) {
  std::array<uint8_t, device::kLedCount * 3> colors{};
  // The cast wraps at 256, so index 37 gives 259 - 256 = 3. Neighbouring bytes differ, which
  // exposes data written at a shifted offset.
  for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = static_cast<uint8_t>(i * 7);
  ASSERT_EQ(device::WriteProfileColors(link->Commands(), 1, colors), device::kOk);

  const std::vector<uint8_t> store = keyboard.Keyboard().Dump(virt::Store::Colors);
  // Profile 0 starts the store, so profile 1 begins one stride in.
  const auto profile1 = store.begin() + device::kKeyColorStoreStride;
  EXPECT_TRUE(std::equal(colors.begin(), colors.end(), profile1));

  device::DeviceInfo info;
  std::array<device::SettingsBlock, device::kProfileCount> blocks{};
  ASSERT_EQ(device::ReadSettingsBlocks(link->Commands(), info, blocks).blocksResult, device::kOk);
  const std::vector<uint8_t> settings = keyboard.Keyboard().Dump(virt::Store::Settings);
  // The blocks lie back to back, so profile 2 starts at twice the block size. Comparing each one
  // shows that none was swapped.
  for (int p = 0; p < device::kProfileCount; ++p) {
    EXPECT_TRUE(std::equal(blocks[p].begin(), blocks[p].end(),
                           settings.begin() + p * device::kSettingsBlockSize))
        << "profile " << p;
  }
}

TEST_F(HidrawRoundTripTest, ConsumerCodesAndTheLedBytesTravelTheirUnits) {
  // The report id comes first, then the code with its low byte first: 0xFF, 0x02 is 0x02FF.
  const uint8_t bankSwitch[] = {3, 0xFF, 0x02};
  // hidraw1 is the second interface, the one with the consumer unit.
  ASSERT_TRUE(keyboard.SendReport("hidraw1", bankSwitch));
  EXPECT_TRUE(listener.WaitForCode(0x02FF));

  const std::array<uint8_t, 2> bank1{0x05, 0x03};
  ASSERT_EQ(link->WriteLedStatus(bank1), 1);
  EXPECT_EQ(keyboard.OutputReports("hidraw1", 1),
            (std::vector<std::vector<uint8_t>>{{0x05, 0x03}}));
  const std::array<uint8_t, 2> bank0{0x05, 0x02};
  ASSERT_EQ(link->WriteLedStatus(bank0), 1);  // deletes the previous one first
  // The list holds every output report so far, so the first write must still be there, once and in
  // order.
  EXPECT_EQ(keyboard.OutputReports("hidraw1", 2),
            (std::vector<std::vector<uint8_t>>{{0x05, 0x03}, {0x05, 0x02}}));
  EXPECT_EQ(keyboard.Keyboard().LedStatus(), bank0);
}

TEST_F(HidrawRoundTripTest, AKeyboardPulledOutMidTransferFailsTheTransferAndIsCountedGone) {
  keyboard.Keyboard().InjectFault(virt::FaultKind::Unplug);
  std::array<uint8_t, device::kDeviceInfoSize> info{};
  const int result = link->Commands().CmdReadInfo(info);
  // Which failure is returned is left open; the test asks only that the read does not succeed.
  EXPECT_NE(result, device::kOk);
  // The removal is noticed asynchronously, so the count and the next read are checked only after
  // the listener has heard 0.
  EXPECT_TRUE(listener.WaitForCount(0));
  EXPECT_EQ(link->DeviceCount(), 0);
  EXPECT_EQ(link->Commands().CmdReadInfo(info), device::kNoDevice);  // nothing written any more

  tree.AddKeyboard();  // plugged in again
  EXPECT_TRUE(listener.WaitForCount(1));
  // The same link works again after the return, with no second Open.
  EXPECT_EQ(link->Commands().CmdReadInfo(info), device::kOk);
}

}  // namespace
}  // namespace hidserv::hidraw
