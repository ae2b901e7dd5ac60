// The program's own device link (transaction engine, command set, async events) bound to the
// hidraw library's twelve calls, against a fake tree backed by the virtual keyboard.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "device/async_events.hpp"
#include "device/command_set.hpp"
#include "device/exchanges.hpp"
#include "device/hidserv_api.hpp"
#include "device/result_codes.hpp"
#include "device/transaction_engine.hpp"
#include "fake_device_tree.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "hidserv/hidraw/library_api.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "socket_keyboard.hpp"

namespace hidserv::hidraw {
namespace {

using namespace std::chrono_literals;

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

// What the program's callback passes on: replies to the engine, the rest kept for the test.
class Sink : public device::AsyncEventSink {
 public:
  explicit Sink(device::TransactionEngine& engine) : engine_(engine) {}

  void OnDeviceCountChanged(int count) override {
    std::lock_guard lock(mutex_);
    counts_.push_back(count);
    changed_.notify_all();
  }
  void OnCommandReport(const uint8_t* bytes, int count) override {
    engine_.OnCommandReply(bytes, count);
  }
  void OnConsumerCode(uint16_t code) override {
    std::lock_guard lock(mutex_);
    codes_.push_back(code);
    changed_.notify_all();
  }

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
  device::TransactionEngine& engine_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> counts_;
  std::vector<uint16_t> codes_;
};

device::LinkTiming ShortTiming() {
  device::LinkTiming timing;
  timing.replyTimeout = platform::Milliseconds(200);
  timing.busyTakeover = platform::Milliseconds(20);
  timing.retryPause = platform::Milliseconds(1);
  timing.endPause = platform::Milliseconds(1);
  return timing;
}

class HidrawRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.AddKeyboard();
    ServiceOptions options;
    options.tree = DeviceTree{tree.Root()};
    options.opener = keyboard.Opener();
    options.hotplug = HotplugSource::kRescan;
    options.rescanPeriod = 10ms;
    api::SetServiceOptions(options);
    // As the program starts: bind, Init, consumer unit, then command unit, then count.
    ASSERT_GT(hid.Init(0), 0);
    device::SetAsyncEventSink(&sink);
    ASSERT_EQ(device::RegisterAsyncRead(hid, kConsumerUnit, kUnitTagConsumer, consumerHandle), 1);
    ASSERT_EQ(device::RegisterAsyncRead(hid, kCommandUnit, kUnitTagCommand, commandHandle), 1);
    ASSERT_EQ(engine.CountDevices(HidUnit{kCommandUnit}), 1);
  }

  void TearDown() override {
    hid.End();
    device::SetAsyncEventSink(nullptr);
    api::SetServiceOptions(ServiceOptions{});
  }

  testing::FakeDeviceTree tree;
  testing::SocketKeyboard keyboard{tree};
  device::HidServApi hid = HidrawApi();
  device::TransactionEngine engine{hid, ShortTiming()};
  device::CommandSet commands{engine};
  Sink sink{engine};
  HidServHandle consumerHandle = 0;
  HidServHandle commandHandle = 0;
};

TEST_F(HidrawRoundTripTest, TransactReadsTheInformationBlock) {
  std::array<uint8_t, device::kDeviceInfoSize> info{};
  ASSERT_EQ(commands.CmdReadInfo(info), device::kOk);
  const std::vector<uint8_t> stored = keyboard.Keyboard().Dump(virt::Store::Info);
  EXPECT_TRUE(std::equal(info.begin(), info.end(), stored.begin(), stored.end()));
}

TEST_F(HidrawRoundTripTest, ACompositeExchangeWritesWhatTheKeyboardThenHolds) {
  std::array<uint8_t, device::kLedCount * 3> colors{};
  for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = static_cast<uint8_t>(i * 7);
  ASSERT_EQ(device::WriteProfileColors(commands, 1, colors), device::kOk);

  const std::vector<uint8_t> store = keyboard.Keyboard().Dump(virt::Store::Colors);
  const auto profile1 = store.begin() + device::kKeyColorStoreStride;
  EXPECT_TRUE(std::equal(colors.begin(), colors.end(), profile1));

  device::DeviceInfo info;
  std::array<device::SettingsBlock, device::kProfileCount> blocks{};
  ASSERT_EQ(device::ReadSettingsBlocks(commands, info, blocks).blocksResult, device::kOk);
  const std::vector<uint8_t> settings = keyboard.Keyboard().Dump(virt::Store::Settings);
  for (int p = 0; p < device::kProfileCount; ++p) {
    EXPECT_TRUE(std::equal(blocks[p].begin(), blocks[p].end(),
                           settings.begin() + p * device::kSettingsBlockSize))
        << "profile " << p;
  }
}

TEST_F(HidrawRoundTripTest, ConsumerCodesAndTheLedBytesTravelTheirUnits) {
  const uint8_t bankSwitch[] = {3, 0xFF, 0x02};
  ASSERT_TRUE(keyboard.SendReport("hidraw1", bankSwitch));
  EXPECT_TRUE(sink.WaitForCode(0x02FF));

  HidServHandle ledHandle = 0;
  const std::array<uint8_t, 2> bank1{0x05, 0x03};
  ASSERT_EQ(device::WriteLedStatus(hid, bank1, ledHandle), 1);
  EXPECT_NE(ledHandle, 0u);
  EXPECT_EQ(keyboard.OutputReports("hidraw1", 1),
            (std::vector<std::vector<uint8_t>>{{0x05, 0x03}}));
  const std::array<uint8_t, 2> bank0{0x05, 0x02};
  ASSERT_EQ(device::WriteLedStatus(hid, bank0, ledHandle), 1);  // deletes the previous one first
  EXPECT_EQ(keyboard.OutputReports("hidraw1", 2),
            (std::vector<std::vector<uint8_t>>{{0x05, 0x03}, {0x05, 0x02}}));
  EXPECT_EQ(keyboard.Keyboard().LedStatus(), bank0);
}

TEST_F(HidrawRoundTripTest, AKeyboardPulledOutMidTransferFailsTheTransferAndIsCountedGone) {
  keyboard.Keyboard().InjectFault(virt::FaultKind::Unplug);
  std::array<uint8_t, device::kDeviceInfoSize> info{};
  const int result = commands.CmdReadInfo(info);
  EXPECT_NE(result, device::kOk);
  EXPECT_TRUE(sink.WaitForCount(0));
  EXPECT_EQ(engine.CountDevices(HidUnit{kCommandUnit}), 0);
  EXPECT_EQ(commands.CmdReadInfo(info), device::kNoDevice);  // nothing written any more

  tree.AddKeyboard();  // plugged in again
  EXPECT_TRUE(sink.WaitForCount(1));
  EXPECT_EQ(commands.CmdReadInfo(info), device::kOk);
}

}  // namespace
}  // namespace hidserv::hidraw
