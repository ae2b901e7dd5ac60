/*
 * Tests the single commands of CommandSet against a virtual keyboard in the same process. Each
 * test sends commands through kb.Commands(), then looks at the requests the keyboard received and
 * at its stores, so both the addressing and the effect are checked. Injected faults are used up in
 * the order they were added, one per request, which lets a test choose the request that fails. The
 * last test adds a process lock and checks when it is held.
 */
#include "device/command_set.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "device/exchanges.hpp"
#include "device/result_codes.hpp"
#include "in_process_keyboard.hpp"

namespace device {
namespace {

using hidserv::virt::FaultKind;
using hidserv::virt::Store;
using testing::InProcessKeyboard;

// Reduces the requests to address and length, so that a whole transfer can be compared with one
// list of chunks.
std::vector<std::pair<uint16_t, uint8_t>> AddressesAndLengths(const InProcessKeyboard& kb) {
  std::vector<std::pair<uint16_t, uint8_t>> sent;
  for (const auto& r : kb.Requests()) sent.emplace_back(r.Address(), r.Length());
  return sent;
}

// Profiles are counted from 0, so 3 is the first number out of range. The check comes before any
// request, and the keyboard never sees the bad address.
TEST(CommandSet, KeyMatrixOfProfileThreeIsRefusedWithoutSendingAnything) {
  InProcessKeyboard kb;
  std::array<uint8_t, kDeviceKeyMatrixSize> matrix{};
  EXPECT_EQ(kb.Commands().CmdReadKeyMatrix(matrix, 3), kBadProfile);
  EXPECT_EQ(kb.Commands().CmdWriteKeyMatrix(matrix, 3), kBadProfile);
  EXPECT_TRUE(kb.Requests().empty());
}

// A matrix takes 378 bytes, so profile 2 starts at 2 * 378 = 756. Six chunks of 56 bytes carry
// 336, and the seventh carries the last 42.
TEST(CommandSet, KeyMatrixOfProfileTwoGoesInSevenChunksFromAddress756) {
  InProcessKeyboard kb;
  std::array<uint8_t, kDeviceKeyMatrixSize> matrix{};
  ASSERT_EQ(kb.Commands().CmdReadKeyMatrix(matrix, 2), kOk);
  const std::vector<std::pair<uint16_t, uint8_t>> expected = {
      {756, 56}, {812, 56}, {868, 56}, {924, 56}, {980, 56}, {1036, 56}, {1092, 42}};
  EXPECT_EQ(AddressesAndLengths(kb), expected);
  const auto stored = kb.Keyboard().Dump(Store::Matrix);
  EXPECT_TRUE(std::equal(matrix.begin(), matrix.end(), stored.begin() + 756));
}

TEST(CommandSet, MacroTransfersChunkTheCallersCount) {
  InProcessKeyboard kb;
  // An empty buffer is a success with no request at all, not an error.
  std::vector<uint8_t> none;
  EXPECT_EQ(kb.Commands().CmdReadMacros(none), kOk);
  EXPECT_EQ(kb.Commands().CmdWriteMacros(none), kOk);
  EXPECT_TRUE(kb.Requests().empty());

  // One byte more than a chunk holds, so the transfer must go on with a second chunk of length 1
  // at address 56.
  std::vector<uint8_t> image(57);
  std::iota(image.begin(), image.end(), 1);
  ASSERT_EQ(kb.Commands().CmdWriteMacros(image), kOk);
  const std::vector<std::pair<uint16_t, uint8_t>> expected = {{0, 56}, {56, 1}};
  EXPECT_EQ(AddressesAndLengths(kb), expected);
  std::vector<uint8_t> back(57);
  ASSERT_EQ(kb.Commands().CmdReadMacros(back), kOk);
  EXPECT_EQ(back, image);
}

// Each lighting profile takes 512 bytes and each LED three, so the address is 1 * 512 + 110 * 3 =
// 842.
TEST(CommandSet, KeyColourOfLed110InLightingProfileOneIsAtAddress842) {
  InProcessKeyboard kb;
  const std::array<uint8_t, 3> rgb = {0x12, 0x34, 0x56};
  ASSERT_EQ(kb.Commands().CmdWriteKeyColors(rgb, 110, 1), kOk);
  EXPECT_EQ(kb.Requests().at(0).Address(), 842);
  const auto colors = kb.Keyboard().Dump(Store::Colors);
  EXPECT_EQ(std::vector<uint8_t>(colors.begin() + 842, colors.begin() + 845),
            std::vector<uint8_t>(rgb.begin(), rgb.end()));
}

// Though only 42 bytes are asked for, the full 56-byte payload is copied, so a caller's buffer
// must hold 56 bytes. Profile 1 starts at 42, and the last 14 bytes already belong to the next
// profile.
TEST(CommandSet, SettingsReadCopiesAllFiftySixBytesWhateverTheLength) {
  InProcessKeyboard kb;
  std::array<uint8_t, kPayloadSize> block;
  // A fill that differs from the stored data would show any byte the read left alone.
  block.fill(0xEE);
  ASSERT_EQ(kb.Commands().CmdReadSettings(block, 1, 42), kOk);
  const auto settings = kb.Keyboard().Dump(Store::Settings);
  EXPECT_TRUE(std::equal(block.begin(), block.end(), settings.begin() + 42));
}

TEST(CommandSet, EndWaitsItsPauseBeforeItIsSent) {
  InProcessKeyboard kb;
  kb.Commands().CmdBegin();
  kb.Commands().CmdEnd();
  ASSERT_EQ(kb.CommandsReceived(), (std::vector<uint8_t>{1, 2}));
  const auto sleeps = kb.Sleeps();
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_GE(sleeps[0].duration, platform::Milliseconds{10});
  EXPECT_EQ(sleeps[0].requestsBefore, 1u);  // after begin, before end
}

TEST(CommandSet, RefusalsBecomeTheirResultCodes) {
  InProcessKeyboard kb;
  // A failing command is tried three times, so a fault needs a count of 3 to reach the caller. It
  // is then used up and does not spill into the next case.
  kb.Keyboard().InjectFault(FaultKind::RefuseFF, 3);
  EXPECT_EQ(kb.Commands().CmdBegin(), kRefusedFF);
  kb.Keyboard().InjectFault(FaultKind::RefuseFE, 3);
  EXPECT_EQ(kb.Commands().CmdBegin(), kRefusedFE);
  kb.Keyboard().InjectFault(FaultKind::WrongEcho, 3);
  EXPECT_EQ(kb.Commands().CmdBegin(), kNoReply);
  kb.Host().Unplug();
  EXPECT_EQ(kb.Commands().CmdBegin(), kNoDevice);
}

TEST(CommandSet, AChunkedReadThatFailsPartWayKeepsTheChunksAlreadyRead) {
  InProcessKeyboard kb;
  // Two requests pass and the next three are refused. The third chunk thus fails on each of its
  // tries, which makes 2 + 3 = 5 requests.
  kb.Keyboard().InjectFault(FaultKind::None, 2);
  kb.Keyboard().InjectFault(FaultKind::RefuseFE, 3);
  std::array<uint8_t, kDeviceKeyMatrixSize> matrix;
  matrix.fill(0xEE);
  EXPECT_EQ(kb.Commands().CmdReadDefaultMatrix(matrix), kRefusedFE);
  EXPECT_EQ(kb.Requests().size(), 5u);  // two chunks, then one chunk three times
  const auto factory = kb.Keyboard().Dump(Store::DefaultMatrix);
  // The first two chunks, 2 * 56 = 112 bytes, stay in the caller's buffer, and byte 112 still has
  // its fill. A caller that needs all or nothing has to read into a copy.
  EXPECT_TRUE(std::equal(matrix.begin(), matrix.begin() + 112, factory.begin()));
  EXPECT_EQ(matrix[112], 0xEE);
}

TEST(CommandSet, ActiveProfileIsReadOnceThenCachedUntilForgotten) {
  InProcessKeyboard kb;
  EXPECT_EQ(kb.Commands().GetActiveProfile(), 0);
  EXPECT_EQ(kb.Commands().GetActiveProfile(), 0);
  EXPECT_EQ(kb.Requests().size(), 1u);

  kb.Commands().SetActiveProfile(2);
  // Byte 10 of the information block holds the active profile.
  EXPECT_EQ(kb.Keyboard().Dump(Store::Info)[10], 2);
  const std::size_t afterSet = kb.Requests().size();
  EXPECT_EQ(kb.Commands().GetActiveProfile(), 2);
  EXPECT_EQ(kb.Requests().size(), afterSet);

  const uint8_t one = 1;
  kb.Keyboard().Patch(Store::Info, 10, {&one, 1});  // changed on the keyboard itself
  // The cache does not notice a change made on the keyboard, so the old 2 is returned until
  // ForgetActiveProfile is called.
  EXPECT_EQ(kb.Commands().GetActiveProfile(), 2);
  kb.Commands().ForgetActiveProfile();
  EXPECT_EQ(kb.Commands().GetActiveProfile(), 1);

  kb.Commands().SetActiveProfile(-1);  // nothing at all
  // The one extra request is the read after forgetting; the call with -1 added none.
  EXPECT_EQ(kb.Requests().size(), afterSet + 1);
}

TEST(CommandSet, AFailedProfileWriteEmptiesTheCacheAndAFailedReadGivesMinusOne) {
  InProcessKeyboard kb;
  // Fills the cache first, so that the failed write below has something to empty.
  EXPECT_EQ(kb.Commands().GetActiveProfile(), 0);
  // The read succeeds, the write of profile 3 is refused by the keyboard.
  EXPECT_EQ(kb.Commands().SetActiveProfile(3), kRefusedFE);
  EXPECT_EQ(kb.Keyboard().Dump(Store::Info)[10], 0);
  // The cache is empty, so the keyboard is asked, and without a keyboard that fails.
  kb.Host().Unplug();
  EXPECT_EQ(kb.Commands().GetActiveProfile(), -1);
  EXPECT_EQ(kb.Commands().SetActiveProfile(1), kNoDevice);
}

// Notes when the lock against other processes is taken and given back, with the number of
// commands the keyboard had received by then.
class RecordingProcessLock final : public ProcessExchangeLock {
 public:
  explicit RecordingProcessLock(const InProcessKeyboard& kb, std::vector<std::string>& log)
      : kb_(kb), log_(log) {}
  void Acquire() override { log_.push_back("acquire@" + std::to_string(kb_.Requests().size())); }
  void Release() override { log_.push_back("release@" + std::to_string(kb_.Requests().size())); }

 private:
  // Both members refer to objects of the test, which must still exist whenever the lock is taken
  // or given back.
  const InProcessKeyboard& kb_;
  std::vector<std::string>& log_;
};

TEST(CommandSet, SharedExchangesHoldOtherProcessesOffFromTheFirstCommandToTheLast) {
  InProcessKeyboard kb;
  std::vector<std::string> log;
  kb.Commands().ShareExchanges(std::make_unique<RecordingProcessLock>(kb, log));

  const uint8_t brightness = 4;
  // Three commands reach the keyboard, so a hold over the whole exchange is noted as taken at 0
  // and given back at 3. Locking each command separately would leave more entries.
  ASSERT_EQ(WriteSetting(kb.Commands(), 0, settings_offset::kBrightness, {&brightness, 1}), kOk);
  // The exchange's begin, write and end inside one hold, though each command takes it again.
  EXPECT_EQ(log, (std::vector<std::string>{"acquire@0", "release@3"}));

  log.clear();
  KeyboardBackup backup;
  ASSERT_EQ(ReadBackup(kb.Commands(), backup), kOk);  // the profile, the matrices, the macros
  // A single pair of entries shows that the whole backup runs under one hold, with no gap in which
  // another process could change the profile or the macros.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log.back(), "release@" + std::to_string(kb.Requests().size()));

  log.clear();
  // A null lock ends the sharing, and the next command must leave no entry in the log.
  kb.Commands().ShareExchanges(nullptr);
  EXPECT_EQ(kb.Commands().SetActiveProfile(1), kOk);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace device
