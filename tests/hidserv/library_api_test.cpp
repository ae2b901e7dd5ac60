// The twelve calls' results, and the request tag check in front of each of them.
#include "hidserv/hidraw/library_api.hpp"

#include <gtest/gtest.h>

#include <array>

#include "event_log.hpp"
#include "fake_device_tree.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "socket_keyboard.hpp"

namespace hidserv::hidraw {
namespace {

using namespace std::chrono_literals;

// One call's arguments together with the request tag that belongs to them. The helpers below take
// the tag separately, so a test can pass the right one, a shifted one or one worked out for other
// arguments.
struct Call {
  UnitId unit;
  HidServCallback callback;
  uint32_t unitTag;
  std::vector<uint8_t> data;

  UnitId::Bytes Id() const { return unit.Encode(); }
  // The tag is computed from the unit, the callback's address, the unit tag and the data, so a
  // call must pass exactly the values its tag was computed from.
  uint32_t Tag() const {
    return RequestTagOf(
        HidUnit{unit, HandlerWordOf(reinterpret_cast<const void*>(callback)), unitTag}, data);
  }
};

// The api functions work on state shared by the whole process, not on an object, so each test has
// to begin with Start and be wound down by TearDown before the next one runs.
class LibraryApiTest : public ::testing::Test {
 protected:
  void Start(bool withKeyboard) {
    if (withKeyboard) tree.AddKeyboard();
    ServiceOptions options;
    options.tree = DeviceTree{tree.Root()};
    options.opener = keyboard.Opener();
    options.hotplug = HotplugSource::kRescan;
    options.rescanPeriod = 10ms;
    // Set before Init so that the service starts on the fake tree rather than on the default
    // options.
    api::SetServiceOptions(options);
    ASSERT_EQ(api::Init(0), 1);
  }
  // Release comes first so that End does not wait on a held callback. End runs before the members
  // are destroyed, because the service works on the fake tree and keyboard. A test may have called
  // End itself, since a second End also returns 1.
  void TearDown() override {
    log.Release();
    api::End();
    api::SetServiceOptions(ServiceOptions{});
  }

  static int32_t Count(const Call& c, uint32_t tag) {
    return api::RequestGetDeviceCount(c.Id().data(), c.callback, c.unitTag, tag, nullptr);
  }
  static int32_t WriteOne(const Call& c, uint32_t tag) {
    return api::RequestWriteOne(c.Id().data(), c.callback, c.unitTag, c.data.data(),
                                static_cast<int32_t>(c.data.size()), tag, nullptr);
  }
  static int32_t StatusWrite(const Call& c, uint32_t tag, HidServHandle* handle) {
    return api::RequestStatusWrite(c.Id().data(), c.callback, c.unitTag, c.data.data(),
                                   static_cast<int32_t>(c.data.size()), tag, handle);
  }
  static int32_t AsyncRead(const Call& c, uint32_t tag, HidServHandle* handle) {
    return api::RequestAsyncRead(c.Id().data(), c.callback, c.unitTag, tag, handle);
  }

  testing::FakeDeviceTree tree;
  testing::SocketKeyboard keyboard{tree};
  testing::EventLog log;
};

std::vector<uint8_t> CommandReport() {
  std::vector<uint8_t> report(64, 0);
  report[0] = 4;
  report[3] = 3;
  return report;
}

TEST_F(LibraryApiTest, WithNoKeyboardInitSucceedsAndEverythingCountsZero) {
  Start(false);
  EXPECT_EQ(api::Init(0), 1);  // a second Init changes nothing
  const Call count{kCommandUnit, nullptr, 0, {}};
  // The tag is right here, so 0 means that no keyboard is attached. A refused call returns 0 as
  // well, so the result alone does not tell the two apart.
  EXPECT_EQ(Count(count, count.Tag()), 0);
  const Call write{kCommandUnit, nullptr, 0, CommandReport()};
  EXPECT_EQ(WriteOne(write, write.Tag()), 0);
  EXPECT_EQ(api::Debug(1), 1);
}

TEST_F(LibraryApiTest, EveryCallWithAWrongTagOrAStrangeUnitIsRefused) {
  Start(true);
  UnitId otherVendor = kCommandUnit;
  otherVendor.vendorId = 0x046D;
  UnitId otherSelector = kCommandUnit;
  otherSelector.selector = 14;

  const Call count{kCommandUnit, nullptr, 0, {}};
  const Call write{kCommandUnit, nullptr, 0, CommandReport()};
  const Call status{kLedUnit, testing::Record, kUnitTagLed, {0x05, 0x02}};
  const Call read{kConsumerUnit, testing::Record, kUnitTagConsumer, {}};
  HidServHandle handle = 0;

  // Right tags first: each call works.
  EXPECT_EQ(Count(count, count.Tag()), 1);
  EXPECT_EQ(WriteOne(write, write.Tag()), 1);
  EXPECT_EQ(StatusWrite(status, status.Tag(), &handle), 1);
  EXPECT_EQ(AsyncRead(read, read.Tag(), &handle), 1);

  // The deltas disturb the tag in its lowest bit, its second byte and its highest bit. Unsigned
  // addition wraps around, so adding a nonzero delta cannot give back the right tag.
  for (const uint32_t delta : {1u, 0x100u, 0x80000000u}) {
    SCOPED_TRACE(delta);
    EXPECT_EQ(Count(count, count.Tag() + delta), 0);
    EXPECT_EQ(WriteOne(write, write.Tag() + delta), 0);
    EXPECT_EQ(StatusWrite(status, status.Tag() + delta, &handle), 0);
    EXPECT_EQ(AsyncRead(read, read.Tag() + delta, &handle), 0);
    std::array<uint8_t, 2> got{};
    // Status reads carry no input data, so their tag is computed over an empty vector, even though
    // status itself holds two bytes.
    EXPECT_EQ(api::RequestStatusGet(
                  status.Id().data(), status.callback, status.unitTag, got.data(), 2,
                  Call{kLedUnit, testing::Record, kUnitTagLed, {}}.Tag() + delta, nullptr),
              0);
  }
  // A tag computed for other words (the callback or unit tag the call does not pass).
  const Call asIfRegistered{kCommandUnit, testing::Record, kUnitTagCommand, {}};
  EXPECT_EQ(Count(count, asIfRegistered.Tag()), 0);
  // Units that are not the keyboard's, with their own right tags.
  for (const UnitId& unit : {otherVendor, otherSelector}) {
    const Call c{unit, nullptr, 0, {}};
    EXPECT_EQ(Count(c, c.Tag()), 0);
  }
}

TEST_F(LibraryApiTest, WritesGoOnlyWhereTheyBelong) {
  Start(true);
  const Call shortCommand{kCommandUnit, nullptr, 0, std::vector<uint8_t>(63, 4)};
  EXPECT_EQ(WriteOne(shortCommand, shortCommand.Tag()), 0);
  const Call commandOnLed{kLedUnit, nullptr, 0, CommandReport()};
  EXPECT_EQ(WriteOne(commandOnLed, commandOnLed.Tag()), 0);
  HidServHandle handle = 0;
  const Call statusOnCommand{kCommandUnit, testing::Record, kUnitTagLed, {0x05, 0x02}};
  EXPECT_EQ(StatusWrite(statusOnCommand, statusOnCommand.Tag(), &handle), 0);
  EXPECT_EQ(handle, 0u);
  const Call emptyStatus{kLedUnit, testing::Record, kUnitTagLed, {}};
  EXPECT_EQ(StatusWrite(emptyStatus, emptyStatus.Tag(), &handle), 0);
  // Only the one right status write reaches the keyboard.
  const Call status{kLedUnit, testing::Record, kUnitTagLed, {0x05, 0x03}};
  EXPECT_EQ(StatusWrite(status, status.Tag(), &handle), 1);
  EXPECT_EQ(keyboard.OutputReports("hidraw1", 1),
            (std::vector<std::vector<uint8_t>>{{0x05, 0x03}}));
}

TEST_F(LibraryApiTest, StatusHandlesAndRegistrationsAreDeletedOnce) {
  Start(true);
  const Call read{kConsumerUnit, testing::Record, kUnitTagConsumer, {}};
  const Call status{kLedUnit, testing::Record, kUnitTagLed, {0x05, 0x03}};
  HidServHandle readHandle = 0;
  HidServHandle statusHandle = 0;
  ASSERT_EQ(AsyncRead(read, read.Tag(), &readHandle), 1);
  ASSERT_EQ(StatusWrite(status, status.Tag(), &statusHandle), 1);
  EXPECT_NE(readHandle, statusHandle);

  // Filled with 0xAA so that bytes 2 and 3 show whether the call writes them: the stored status
  // has two bytes, and the rest of the buffer comes back as 0.
  std::array<uint8_t, 4> got{0xAA, 0xAA, 0xAA, 0xAA};
  const Call get{kLedUnit, testing::Record, kUnitTagLed, {}};
  EXPECT_EQ(api::RequestStatusGet(get.Id().data(), get.callback, get.unitTag, got.data(), 4,
                                  get.Tag(), nullptr),
            1);
  EXPECT_EQ(got, (std::array<uint8_t, 4>{0x05, 0x03, 0, 0}));

  EXPECT_EQ(api::DeleteRequestFromUnitId(statusHandle), 1);
  EXPECT_EQ(api::DeleteRequestFromHandle(readHandle), 1);
  // The handle was deleted through the other call one line up, so both delete calls draw on the
  // same set of handles and a handle works once.
  EXPECT_EQ(api::DeleteRequestFromUnitId(readHandle), 0);
  EXPECT_EQ(api::DeleteRequestFromUnitId(0), 0);
  EXPECT_EQ(api::RequestStatusSetFeature(status.Id().data(), status.callback, status.unitTag,
                                         status.data.data(), 2, status.Tag(), nullptr),
            0);
}

TEST_F(LibraryApiTest, AfterEndEveryCallIsRefused) {
  Start(true);
  EXPECT_EQ(api::End(), 1);
  const Call count{kCommandUnit, nullptr, 0, {}};
  // The keyboard is still in the tree and the tag is right; ending the library is what brings the
  // count from 1 to 0.
  EXPECT_EQ(Count(count, count.Tag()), 0);
  const Call read{kConsumerUnit, testing::Record, kUnitTagConsumer, {}};
  HidServHandle handle = 0;
  EXPECT_EQ(AsyncRead(read, read.Tag(), &handle), 0);
  EXPECT_EQ(api::End(), 1);
}

}  // namespace
}  // namespace hidserv::hidraw
