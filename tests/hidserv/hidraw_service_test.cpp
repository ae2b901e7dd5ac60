// The hidraw service against a fake sysfs tree whose nodes are backed by the virtual keyboard.
#include "hidserv/hidraw/hidraw_service.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "descriptor_files.hpp"
#include "device/command_numbers.hpp"
#include "device/report_packet.hpp"
#include "event_log.hpp"
#include "fake_device_tree.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "socket_keyboard.hpp"

namespace hidserv::hidraw {
namespace {

using namespace std::chrono_literals;
using testing::CountEvent;
using testing::ReportEvent;

constexpr auto kRescanPeriod = 10ms;

// Fixture that runs one service over a fake tree. Members are destroyed in reverse order of
// declaration, so the service goes first, while the log, the mutex, the notices, the keyboard and
// the tree it works with still exist. Moving the service further up would let its threads or its
// notify callback touch members that are already gone.
class HidrawServiceTest : public ::testing::Test {
 protected:
  // A destructor body runs before any member is destroyed, so a callback still held in
  // BlockingRecord is let go even when a failed ASSERT left the test early.
  ~HidrawServiceTest() override { log.Release(); }  // before the service waits for callbacks

  // Nodes added to the tree before this call are already counted when it returns: the tests read
  // DeviceCount right after it without waiting. Nodes added later are found by a rescan.
  void StartService() {
    ServiceOptions options;
    options.tree = DeviceTree{tree.Root()};
    options.opener = keyboard.Opener();
    options.hotplug = HotplugSource::kRescan;
    options.rescanPeriod = kRescanPeriod;
    // The service may report from a thread of its own while the test reads the list, hence the
    // lock. The lambda holds the fixture's address, so the fixture has to outlive the service.
    options.notify = [this](const std::string& line) {
      std::lock_guard lock(noticesMutex);
      notices.push_back(line);
    };
    service = std::make_unique<HidrawService>(options);
    ASSERT_TRUE(service->Start());
  }

  std::vector<std::string> Notices() {
    std::lock_guard lock(noticesMutex);
    return notices;
  }

  // Sends the keyboard a command report and returns its reply as the command unit delivers it.
  std::optional<testing::RecordedEvent> Command(uint8_t command) {
    const device::ReportPacket request = device::ReportPacket::Request(command, 0, 0);
    // The reply reaches the log only if the test has registered testing::Record for the command
    // unit with kUnitTagCommand. An empty result therefore means either that the write was refused
    // or that no reply event came.
    if (!service->Write(UnitKind::Command, request.bytes)) return std::nullopt;
    return log.Take(ReportEvent(kUnitTagCommand));
  }

  testing::FakeDeviceTree tree;
  testing::SocketKeyboard keyboard{tree};
  testing::EventLog log;
  std::mutex noticesMutex;
  std::vector<std::string> notices;
  std::unique_ptr<HidrawService> service;
};

TEST_F(HidrawServiceTest, MapsTheUnitsToTheNodesThatCarryThem) {
  tree.AddKeyboard(0);
  StartService();
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 1);
  EXPECT_EQ(service->DeviceCount(UnitKind::Consumer), 1);
  EXPECT_EQ(service->DeviceCount(UnitKind::Led), 1);
  // The boot keyboard interface carries none of them and is never opened.
  EXPECT_EQ(keyboard.OpenCount("hidraw0"), 0);
  // Three units report a device each, yet a single open of hidraw1 carries them all.
  EXPECT_EQ(keyboard.OpenCount("hidraw1"), 1);
}

TEST_F(HidrawServiceTest, CountsEveryKeyboardAndIgnoresOtherDevices) {
  tree.AddKeyboard(0);
  tree.AddKeyboard(4);
  tree.AddNode("hidraw8", testing::LoadDescriptor("mi_wireless_mouse"), 0x2717, 0x003B);
  // A node of ours whose descriptor makes no sense is left alone.
  tree.AddNode("hidraw9", std::vector<uint8_t>{0x06, 0x1C, 0xFF, 0x09, 0x92, 0xA1, 0x01});
  StartService();
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 2);
  EXPECT_EQ(keyboard.OpenCount("hidraw8"), 0);
  // The bytes open the collection with page 0xFF1C and usage 0x92 but lack the closing 0xC0, and
  // the parser refuses a collection left open. Matching on the usage alone would have opened this
  // node and made the count three.
  EXPECT_EQ(keyboard.OpenCount("hidraw9"), 0);
}

TEST_F(HidrawServiceTest, CommandReportsGoOutAndTheirRepliesComeBack) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);
  service->Register(UnitKind::Consumer, testing::Record, kUnitTagConsumer);

  const std::optional<testing::RecordedEvent> reply = Command(device::command::kReadInfo);
  ASSERT_TRUE(reply.has_value());
  // Report id 4 and the 63 bytes behind it; the id stays in the delivered report as byte 0.
  ASSERT_EQ(reply->count, 64u);
  EXPECT_EQ(reply->report[0], device::kReportId);
  EXPECT_EQ(reply->report[device::report_offset::kCommand], device::command::kReadInfo);
  EXPECT_EQ(reply->consumerCode, 0);
  // Nothing of it reached the consumer unit.
  for (const testing::RecordedEvent& e : log.All()) EXPECT_NE(e.unitTag, kUnitTagConsumer);
}

TEST_F(HidrawServiceTest, ConsumerReportsCarryTheirUsageCode) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Consumer, testing::Record, kUnitTagConsumer);
  for (const uint16_t code : {0x02FF, 0x0401, 0x1810, 0x1811, 0x0000}) {
    // The code travels low byte first: 0x02FF goes out as 3, 0xFF, 0x02. Code 0x0000 must produce
    // an event like the others.
    const uint8_t report[] = {3, static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
    ASSERT_TRUE(keyboard.SendReport("hidraw1", report));
    const std::optional<testing::RecordedEvent> event = log.Take(ReportEvent(kUnitTagConsumer));
    ASSERT_TRUE(event.has_value()) << code;
    EXPECT_EQ(event->consumerCode, code);
    EXPECT_EQ(event->report, std::vector<uint8_t>(std::begin(report), std::end(report)));
  }
}

TEST_F(HidrawServiceTest, ReportsTheDescriptorDoesNotAnnounceAreDropped) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Consumer, testing::Record, kUnitTagConsumer);
  const uint8_t unknown[] = {9, 1, 2};
  const uint8_t known[] = {3, 0x01, 0x04};
  ASSERT_TRUE(keyboard.SendReport("hidraw1", unknown));
  // Both reports pass through the same node in order, so once the known one has arrived the
  // unknown one has been dealt with, and no timeout is needed to show that it was dropped.
  ASSERT_TRUE(keyboard.SendReport("hidraw1", known));
  ASSERT_TRUE(log.Take(ReportEvent(kUnitTagConsumer)).has_value());
  EXPECT_EQ(log.All().size(), 1u);
}

TEST_F(HidrawServiceTest, TheLedBytesGoOutAsAnOutputReport) {
  tree.AddKeyboard();
  StartService();
  const uint8_t bank1[] = {0x05, 0x03};
  ASSERT_TRUE(service->Write(UnitKind::Led, bank1));
  EXPECT_EQ(keyboard.OutputReports("hidraw1", 1),
            (std::vector<std::vector<uint8_t>>{{0x05, 0x03}}));
  EXPECT_EQ(keyboard.Keyboard().LedStatus(), (std::array<uint8_t, 2>{0x05, 0x03}));
  // The service keeps the bytes as they were written, report id 5 included.
  EXPECT_EQ(service->LastLedStatus(), (std::vector<uint8_t>{0x05, 0x03}));
}

TEST_F(HidrawServiceTest, ArrivalAndRemovalAreFoundByRescanning) {
  StartService();
  // Registering works with no keyboard present; the same registrations later hear the count rise
  // to 1 and fall back to 0.
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);
  service->Register(UnitKind::Consumer, testing::Record, kUnitTagConsumer);
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 0);
  EXPECT_FALSE(service->Write(UnitKind::Command, device::ReportPacket::Request(1, 0, 0).bytes));

  tree.AddKeyboard();
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 1)).has_value());
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagConsumer, 1)).has_value());
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 1);
  EXPECT_TRUE(Command(device::command::kReadInfo).has_value());

  tree.RemoveKeyboard();
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 0)).has_value());
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagConsumer, 0)).has_value());
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 0);
}

TEST_F(HidrawServiceTest, ANodeThatVanishesWhileReadingEndsItsReaderAndTheCountFollows) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);

  // The node leaves the listing before its file ends. In the other order a rescan could come in
  // between and open it again, and the final count of 0 would not hold.
  tree.RemoveNode("hidraw1");
  keyboard.Vanish("hidraw1");
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 0)).has_value());
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 0);
  EXPECT_FALSE(service->Write(UnitKind::Command, device::ReportPacket::Request(1, 0, 0).bytes));
}

TEST_F(HidrawServiceTest, ANodeThatEndedButIsStillListedIsOpenedAgain) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);

  keyboard.Vanish("hidraw1");  // its file ends, sysfs still lists it
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 0)).has_value());
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 1)).has_value());
  EXPECT_EQ(keyboard.OpenCount("hidraw1"), 2);
  EXPECT_TRUE(Command(device::command::kReadInfo).has_value());
}

TEST_F(HidrawServiceTest, AWriteToAVanishedNodeFailsAndTheCountFollows) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);
  // Refusing has to come before vanishing, or a rescan could reopen the node in between and the
  // write would succeed.
  keyboard.RefuseOpen("hidraw1", ENODEV);  // gone for good
  keyboard.Vanish("hidraw1");
  // Whether the reader or the write notices first, the write fails and the count drops.
  EXPECT_FALSE(service->Write(UnitKind::Command, device::ReportPacket::Request(1, 0, 0).bytes));
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 0)).has_value());
  // ENODEV yields no notice, unlike the EACCES refusal in the next test.
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HidrawServiceTest, ANodeWeMayNotOpenIsReportedOnceWithTheRemedy) {
  keyboard.RefuseOpen("hidraw1", EACCES);
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 0);
  std::this_thread::sleep_for(kRescanPeriod * 10);  // several rescans meet the same refusal

  const std::vector<std::string> lines = Notices();
  // The start and the rescans during the sleep share a single notice for the node.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("scripts/install-udev-rule"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find((tree.Root() / "dev/hidraw1").string()), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);

  keyboard.RefuseOpen("hidraw1", 0);  // the rule was installed and the keyboard replugged
  // The registration was made while the count was 0; a later rescan succeeds without a restart of
  // the service and tells it.
  EXPECT_TRUE(log.Take(CountEvent(kUnitTagCommand, 1)).has_value());
}

TEST_F(HidrawServiceTest, ABlockedConsumerCallbackDoesNotHoldUpCommandReplies) {
  tree.AddKeyboard();
  StartService();
  service->Register(UnitKind::Consumer, testing::BlockingRecord, kUnitTagConsumer);
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);

  const uint8_t bankSwitch[] = {3, 0xFF, 0x02};
  ASSERT_TRUE(keyboard.SendReport("hidraw1", bankSwitch));
  ASSERT_TRUE(log.WaitUntilBlocked());
  const std::optional<testing::RecordedEvent> reply = Command(device::command::kReadInfo);
  ASSERT_TRUE(reply.has_value());
  // The event is in the log although its callback has not returned: BlockingRecord records first
  // and blocks afterwards.
  const std::optional<testing::RecordedEvent> consumer = log.Take(ReportEvent(kUnitTagConsumer));
  ASSERT_TRUE(consumer.has_value());
  // Different threads make the callbacks of the two units, which is what lets the reply through
  // while the consumer callback is stuck.
  EXPECT_NE(reply->thread, consumer->thread);
  log.Release();
}

TEST_F(HidrawServiceTest, ADeletedRegistrationHearsNothingMore) {
  tree.AddKeyboard();
  StartService();
  const HidServHandle consumer =
      service->Register(UnitKind::Consumer, testing::Record, kUnitTagConsumer);
  ASSERT_NE(consumer, 0u);
  EXPECT_TRUE(service->Delete(consumer));
  EXPECT_FALSE(service->Delete(consumer));
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);
  const uint8_t code[] = {3, 0x01, 0x04};
  ASSERT_TRUE(keyboard.SendReport("hidraw1", code));
  ASSERT_TRUE(Command(device::command::kReadInfo).has_value());  // the node's reader has moved on
  for (const testing::RecordedEvent& e : log.All()) EXPECT_NE(e.unitTag, kUnitTagConsumer);
}

TEST_F(HidrawServiceTest, StopEndsEveryThreadWithNodesOpen) {
  tree.AddKeyboard(0);
  tree.AddKeyboard(4);
  StartService();
  service->Register(UnitKind::Command, testing::Record, kUnitTagCommand);
  service->Stop();
  // After Stop the service counts nothing and takes no registrations. The fixture then destroys a
  // service that has already stopped, so the destructor must cope with that.
  EXPECT_EQ(service->DeviceCount(UnitKind::Command), 0);
  EXPECT_EQ(service->Register(UnitKind::Command, testing::Record, kUnitTagCommand), 0u);
}

}  // namespace
}  // namespace hidserv::hidraw
