#include "model/device_usage.hpp"

#include <gtest/gtest.h>

#include "model/key_table.hpp"

namespace model {
namespace {

TEST(DeviceUsageTest, KeyCodeToUsageSortsDeviceUsagesIntoPages) {
  struct Case {
    KeyCode code;
    UsagePair pair;
  };
  // clang-format off
  const Case cases[] = {
      {0x01E, {7, 0x04}},
      {0x045, {7, 0x48}},
      {0x15C, {7, 0xE7}},
      {0x174, {7, 0xD2}},  // Zoom-: a media device usage stays on the keyboard page
      {0x130, {7, 0xC0}},  // V+ likewise
      {0x171, {2, 0xF1}},
      {0x162, {2, 0xF5}},
      {0x15E, {1, 0x81}},
      {0x163, {1, 0x83}},
      {0x176, {0, 0}},     // Copy has no device usage
      {0x064, {0, 0}},
      {kNoKey, {0, 0}},
      {GKeySlotCode(1), {0, 0}},
  };
  // clang-format on

  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UsagePair pair = KeyCodeToUsage(c.code);
    EXPECT_EQ(pair.page, c.pair.page);
    EXPECT_EQ(pair.usage, c.pair.usage);
  }
}

TEST(DeviceUsageTest, UsageToKeyCodeFindsTheFirstMatchingRow) {
  struct Case {
    UsagePair pair;
    KeyCode code;
  };
  // clang-format off
  const Case cases[] = {
      {{7, 0x04}, 0x01E},
      {{7, 0x48}, 0x045},    // Pause, never Break
      {{7, 0xE5}, 0x036},    // the ordinary Right Shift row
      {{7, 0xD2}, 0x174},
      {{7, 0x148}, kNoKey},  // the usage is not cut to a byte
      {{7, 0x00}, kNoKey},
      {{12, 0x0E9}, 0x130},  // V+
      {{12, 0x18A}, 0x16C},  // Mail
      {{12, 0x0B5}, 0x119},  // Next Track
      {{12, 0x123}, kNoKey},
      {{12, 0x000}, kNoKey},  // the spare zero entries of the list are no usage
      {{1, 0x81}, 0x15E},
      {{1, 0x83}, 0x163},
      {{1, 0x84}, kNoKey},
      {{1, 0x04}, kNoKey},
      {{2, 0xF1}, kNoKey},
      {{3, 0x04}, kNoKey},
      {{0, 0x04}, kNoKey},
  };
  // clang-format on

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pair.page << ":" << c.pair.usage);
    EXPECT_EQ(UsageToKeyCode(c.pair), c.code);
  }
}

TEST(DeviceUsageTest, KeyboardAndSystemKeysRoundTripSaveTheSharedUsages) {
  for (int row = 0; row < kKeyTableRows; ++row) {
    KeyCode code = RowToKeyCode(row);
    UsagePair pair = KeyCodeToUsage(code);
    if (pair.page != kUsagePageKeyboard && pair.page != kUsagePageSystemControl) continue;
    SCOPED_TRACE(code);
    KeyCode expected = code == 0x136 ? kKeyRightShift : code == 0x146 ? 0x045 : code;
    EXPECT_EQ(UsageToKeyCode(pair), expected);
  }
}

}  // namespace
}  // namespace model
