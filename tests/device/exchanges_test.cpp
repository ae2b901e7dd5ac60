/*
 * Tests the exchanges, which are sequences of commands that belong together, mostly framed by a
 * begin (1) and an end (2). The tests run them against an in-process virtual keyboard and compare
 * the order of command numbers, the addresses and the stores afterwards. Faults injected
 * beforehand show which result is reported and that the end is still sent after a failure. The
 * last test runs exchanges from two threads on one CommandSet to check that they do not mix.
 */
#include "device/exchanges.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <thread>

#include "device/result_codes.hpp"
#include "in_process_keyboard.hpp"

namespace device {
namespace {

using hidserv::virt::FaultKind;
using hidserv::virt::Store;
using testing::InProcessKeyboard;

// Copies n bytes starting at the given position. The range is not checked, so it must lie inside
// the vector.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, std::size_t at, std::size_t n) {
  return {v.begin() + static_cast<std::ptrdiff_t>(at),
          v.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

TEST(Exchanges, ReadingTheSettingsReadsInfoThenThreeBlocksInsideBeginAndEnd) {
  InProcessKeyboard kb;
  DeviceInfo info;
  std::array<SettingsBlock, kProfileCount> blocks{};
  const SettingsReads reads = ReadSettingsBlocks(kb.Commands(), info, blocks);
  ASSERT_EQ(reads.infoResult, kOk);
  ASSERT_EQ(reads.blocksResult, kOk);
  // The information block (3) is read before the begin, and only the three settings reads (5)
  // stand between begin and end.
  EXPECT_EQ(kb.CommandsReceived(), (std::vector<uint8_t>{3, 1, 5, 5, 5, 2}));
  EXPECT_EQ(info.firmwareVersion, 0x0109);
  const auto settings = kb.Keyboard().Dump(Store::Settings);
  for (int p = 0; p < kProfileCount; ++p) {
    // Each block must hold its own profile's bytes, at 0, 42 and 84, although a settings read
    // delivers 56.
    EXPECT_EQ(std::vector<uint8_t>(blocks[p].begin(), blocks[p].end()),
              Slice(settings, p * 42, 42));
  }
}

TEST(Exchanges, SettingsAreNotReadWhenTheInformationBlockCannotBe) {
  InProcessKeyboard kb;
  kb.Keyboard().InjectFault(FaultKind::NoReply, 3);
  DeviceInfo info;
  std::array<SettingsBlock, kProfileCount> blocks{};
  EXPECT_EQ(ReadSettingsBlocks(kb.Commands(), info, blocks).infoResult, kNoReply);
  // The three entries are the tries of one command. No begin follows, so there is no open exchange
  // to close.
  EXPECT_EQ(kb.CommandsReceived(), (std::vector<uint8_t>{3, 3, 3}));
}

TEST(Exchanges, OneSettingIsWrittenAtItsProfilesAddress) {
  InProcessKeyboard kb;
  const uint8_t brightness = 2;
  ASSERT_EQ(WriteSetting(kb.Commands(), 2, settings_offset::kBrightness, {&brightness, 1}), kOk);
  EXPECT_EQ(kb.CommandsReceived(), (std::vector<uint8_t>{1, 6, 2}));
  // A profile's settings take 42 bytes, so brightness at offset 1 of profile 2 lies at 2 * 42 + 1
  // = 85.
  EXPECT_EQ(kb.Requests()[1].Address(), 85);
  EXPECT_EQ(kb.Keyboard().Dump(Store::Settings)[85], 2);
}

TEST(Exchanges, AProfilesColoursGoInEightWritesOfEighteenLeds) {
  InProcessKeyboard kb;
  std::array<uint8_t, kLedCount * 3> colors;
  // The values wrap from 255 to 0, which is enough to show a write that lands at the wrong place.
  std::iota(colors.begin(), colors.end(), 0);
  ASSERT_EQ(WriteProfileColors(kb.Commands(), 2, colors), kOk);
  const auto requests = kb.Requests();
  // Begin, eight writes and end make ten, which is why the loop below looks at request i + 1.
  ASSERT_EQ(requests.size(), 10u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(requests[i + 1].Command(), 17);
    EXPECT_EQ(requests[i + 1].Length(), 54);
    // Eight writes of 54 bytes cover 432 bytes or 144 LEDs, more than the caller's colours. The
    // seventh write ends at byte 378, and the eighth carries only zeros.
    EXPECT_EQ(requests[i + 1].Address(), 2 * 512 + i * 54);
  }
  const auto store = kb.Keyboard().Dump(Store::Colors);
  EXPECT_EQ(Slice(store, 1024, colors.size()), std::vector<uint8_t>(colors.begin(), colors.end()));
  EXPECT_EQ(Slice(store, 1024 + 378, 54), std::vector<uint8_t>(54, 0));  // LEDs 126 to 143
}

TEST(Exchanges, WritingProfilesSendsMacrosThenEachMatrixInOneExchange) {
  InProcessKeyboard kb;
  std::vector<uint8_t> image(100);
  std::iota(image.begin(), image.end(), 0);
  DeviceKeyMatrix one{}, three{};
  one.fill(0x11);
  three.fill(0x33);
  // The first number of each pair is the profile counted from 0, so the matrix called three goes
  // to profile 2.
  const std::array<ProfileMatrix, 2> matrices = {{{0, one}, {2, three}}};
  ASSERT_EQ(WriteProfiles(kb.Commands(), image, matrices), kOk);
  // The image of 100 bytes takes two macro writes (56 and 44), and each matrix of 378 bytes takes
  // seven.
  const std::vector<uint8_t> expected = {1, 10, 10, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 2};
  EXPECT_EQ(kb.CommandsReceived(), expected);
  EXPECT_EQ(Slice(kb.Keyboard().Dump(Store::Macros), 0, 100), image);
  const auto stored = kb.Keyboard().Dump(Store::Matrix);
  EXPECT_EQ(Slice(stored, 0, 378), std::vector<uint8_t>(378, 0x11));
  // Profile 1 was not passed, so it must still hold the default matrix.
  EXPECT_EQ(Slice(stored, 378, 378), kb.Keyboard().Dump(Store::DefaultMatrix));
  EXPECT_EQ(Slice(stored, 756, 378), std::vector<uint8_t>(378, 0x33));
}

TEST(Exchanges, WritingProfilesFailsWhenTheMacroImageDoesNotFit) {
  InProcessKeyboard kb;
  // One byte more than the macro store holds, so the keyboard refuses the chunk that runs past its
  // end.
  std::vector<uint8_t> tooLarge(kb.Keyboard().Dump(Store::Macros).size() + 1);
  DeviceKeyMatrix matrix{};
  const std::array<ProfileMatrix, 1> matrices = {{{0, matrix}}};
  EXPECT_EQ(WriteProfiles(kb.Commands(), tooLarge, matrices), kRefusedFE);
  EXPECT_EQ(kb.CommandsReceived().back(), 2);  // the exchange is still closed
}

// A begin or an end the keyboard refuses makes the whole write exchange fail, with every command
// still sent as before.
TEST(Exchanges, AWriteExchangeFailsWhenItsBeginOrItsEndFails) {
  const uint8_t value = 1;
  const std::array<uint8_t, 3> rgb = {1, 2, 3};
  const std::array<uint8_t, kLedCount * 3> colors{};
  const DeviceKeyMatrix matrix{};
  const std::array<ProfileMatrix, 1> matrices = {{{0, matrix}}};
  // Ten bytes fit in one macro write; with seven matrix writes, begin and end this gives the 10
  // commands of the last case.
  const std::vector<uint8_t> image(10);
  const struct {
    const char* what;
    std::function<int(CommandSet&)> exchange;
    std::size_t commands;
  } cases[] = {
      {"setting",
       [&](CommandSet& c) {
         return WriteSetting(c, 0, 1, {&value, 1});
       },
       3},
      {"key colour", [&](CommandSet& c) { return WriteKeyColor(c, 0, 5, rgb); }, 3},
      {"profile colours", [&](CommandSet& c) { return WriteProfileColors(c, 0, colors); }, 10},
      {"profiles", [&](CommandSet& c) { return WriteProfiles(c, image, matrices); }, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool atTheEnd : {false, true}) {
      SCOPED_TRACE(atTheEnd ? "end" : "begin");
      InProcessKeyboard kb;
      // Lets each command before the end pass. For a setting, with three commands, two pass and
      // the third is refused.
      if (atTheEnd) kb.Keyboard().InjectFault(FaultKind::None, static_cast<int>(c.commands) - 1);
      // Refused three times, so that the link's retries give up.
      kb.Keyboard().InjectFault(FaultKind::RefuseFE, 3);
      EXPECT_EQ(c.exchange(kb.Commands()), kRefusedFE);
      // The refused command is sent three times instead of once, which adds two: a setting
      // exchange shows 5 commands. The others are still sent, even after a failed begin.
      EXPECT_EQ(kb.CommandsReceived().size(), c.commands + 2);
      EXPECT_EQ(kb.CommandsReceived().back(), 2);
    }
  }
}

TEST(Exchanges, BackupReadsTheMatricesAndTheMacroImageOfTheHeadersLength) {
  InProcessKeyboard kb;
  // The header starts with the two magic bytes, then the image's length with the low byte first:
  // 100, 0 means 100 bytes, header included.
  std::vector<uint8_t> image = {0xAA, 0x55, 100, 0, 1, 0, 1, 0};
  image.resize(100, 0x42);
  kb.Keyboard().Patch(Store::Macros, 0, image);
  KeyboardBackup backup;
  ASSERT_EQ(ReadBackup(kb.Commands(), backup), kOk);
  EXPECT_EQ(backup.activeProfile, 0);
  EXPECT_EQ(backup.macroImage, image);
  const auto stored = kb.Keyboard().Dump(Store::Matrix);
  EXPECT_EQ(std::vector<uint8_t>(backup.matrices[2].begin(), backup.matrices[2].end()),
            Slice(stored, 756, 378));
}

TEST(Exchanges, BackupOfAKeyboardWithoutMacroMagicHasNoMacroImage) {
  InProcessKeyboard kb;
  const std::array<uint8_t, 2> noMagic = {0, 0};
  kb.Keyboard().Patch(Store::Macros, 0, noMagic);
  KeyboardBackup backup;
  // Missing magic is not a failure; the backup succeeds and just has no macros.
  ASSERT_EQ(ReadBackup(kb.Commands(), backup), kOk);
  EXPECT_TRUE(backup.macroImage.empty());
}

TEST(Exchanges, ArrivalReadsTheDefaultMatrixAndKeepsTheOldOneOnFailure) {
  InProcessKeyboard kb;
  DeviceKeyMatrix defaultMatrix{};
  DeviceInfo info;
  ArrivalReads reads = ReadOnArrival(kb.Commands(), defaultMatrix, info);
  EXPECT_EQ(reads.defaultMatrixResult, kOk);
  EXPECT_EQ(reads.infoResult, kOk);
  EXPECT_EQ(std::vector<uint8_t>(defaultMatrix.begin(), defaultMatrix.end()),
            kb.Keyboard().Dump(Store::DefaultMatrix));
  EXPECT_EQ(info.MacroCapacityBytes(), 128 * 128);

  const DeviceKeyMatrix before = defaultMatrix;
  // Three commands pass and the next gets no reply on any of its tries, so the matrix read breaks
  // off part way. The information block is still read afterwards, and the caller's matrix must not
  // be changed by the failed read.
  kb.Keyboard().InjectFault(FaultKind::None, 3);
  kb.Keyboard().InjectFault(FaultKind::NoReply, 3);
  reads = ReadOnArrival(kb.Commands(), defaultMatrix, info);
  EXPECT_EQ(reads.defaultMatrixResult, kNoReply);
  EXPECT_EQ(reads.infoResult, kOk);
  EXPECT_EQ(defaultMatrix, before);
}

// Two threads issuing exchanges at once: between a begin and its end the keyboard only ever
// sees the commands of that one exchange.
TEST(ExchangesConcurrency, ExchangesFromTwoThreadsNeverInterleave) {
  // Both threads use this keyboard's one CommandSet, as the locking under test lies there.
  InProcessKeyboard kb;
  constexpr int kRounds = 15;
  std::thread colours([&] {
    std::array<uint8_t, kLedCount * 3> colors{};
    for (int i = 0; i < kRounds; ++i) EXPECT_EQ(WriteProfileColors(kb.Commands(), 0, colors), kOk);
  });
  std::thread settings([&] {
    const uint8_t value = 1;
    for (int i = 0; i < kRounds; ++i) {
      EXPECT_EQ(WriteSetting(kb.Commands(), 1, settings_offset::kSpeed, {&value, 1}), kOk);
      DeviceInfo info;
      std::array<SettingsBlock, kProfileCount> blocks{};
      EXPECT_EQ(ReadSettingsBlocks(kb.Commands(), info, blocks).blocksResult, kOk);
    }
  });
  // Both threads must be done before the log is read and before the objects they captured go out
  // of scope.
  colours.join();
  settings.join();

  const std::vector<uint8_t> commands = kb.CommandsReceived();
  // Empty between exchanges. A begin sets it to 0, and the first command after that sets the kind
  // which the others up to the end must match. Reads of the information block lie outside and are
  // skipped.
  std::optional<uint8_t> inside;  // the kind of command of the open exchange
  int exchanges = 0;
  for (uint8_t c : commands) {
    if (c == 1) {
      ASSERT_FALSE(inside.has_value()) << "an exchange began inside another";
      inside = 0;
    } else if (c == 2) {
      ASSERT_TRUE(inside.has_value());
      inside.reset();
      ++exchanges;
    } else if (inside.has_value()) {
      if (*inside == 0) inside = c;
      ASSERT_EQ(*inside, c) << "commands of two exchanges mixed";
    }
  }
  // Each round makes one colour write, one settings write and one settings read, so 15 rounds give
  // 45 exchanges.
  EXPECT_EQ(exchanges, 3 * kRounds);
}

}  // namespace
}  // namespace device
