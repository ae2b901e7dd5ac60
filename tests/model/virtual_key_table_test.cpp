#include "model/virtual_key_table.hpp"

#include <gtest/gtest.h>

#include "model/key_messages.hpp"

namespace model {
namespace {

bool IsNeverAKey(int vk) {
  return vk == kVkLButton || vk == kVkRButton || vk == kVkMButton ||
         (vk >= kFirstPrivateVk && vk <= kLastPrivateVk) ||
         (vk >= kFirstPrivateOfficeVk && vk <= kLastPrivateOfficeVk) || vk == kNoVirtualKey;
}

TEST(VirtualKeyTableTest, GivesTheFirstRowOrTheListedException) {
  struct Case {
    uint8_t vk;
    int row;
  };
  // clang-format off
  const Case cases[] = {
      {0x0D, 28},          // Enter, not Num Enter
      {0xA1, 54},          // VK_RSHIFT: the ordinary Right Shift row
      {0x24, 199},         // VK_HOME: Home; the keypad's Num-Lock-off key does not count
      {0x67, 71},          // VK_NUMPAD7
      {0x41, 30},          // 'A'
      {0x03, 198},         // VK_CANCEL: Break
      {kVkShift, 42},
      {kVkControl, 29},
      {kVkMenu, 56},
      {kVkSnapshot, 183},  // Print Screen, not Sys Req
      {0x00, 0},
      {0x0C, 0},           // VK_CLEAR is only the keypad's Num-Lock-off key
  };
  // clang-format on

  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    EXPECT_EQ(VirtualKeyTable[c.vk], c.row);
  }
}

TEST(VirtualKeyTableTest, MouseButtonsPrivateNumbersAndNoneGiveNoRow) {
  int never = 0;
  for (int vk = 0; vk < 256; ++vk) {
    if (!IsNeverAKey(vk)) continue;
    ++never;
    EXPECT_EQ(VirtualKeyTable[vk], 0) << vk;
    EXPECT_EQ(KeyCodeFromVirtualKey(vk), kNoKey) << vk;
  }
  EXPECT_EQ(never, 3 + 5 + 9 + 1);
}

// Every row is found by its own virtual key, or by that of an earlier row carrying it.
TEST(VirtualKeyTableTest, AgreesWithTheKeyTable) {
  for (int row = 1; row < kKeyTableRows; ++row) {
    uint8_t vk = KeyTable[row].VirtualKey;
    if (vk == 0 || IsNeverAKey(vk)) continue;
    SCOPED_TRACE(row);
    int found = VirtualKeyTable[vk];
    ASSERT_GT(found, 0);
    if (vk != kVkSnapshot) {
      EXPECT_LE(found, row);
      EXPECT_EQ(KeyTable[found].VirtualKey, vk);
    }
    EXPECT_EQ(KeyCodeFromVirtualKey(vk), RowToKeyCode(found));
  }
}

}  // namespace
}  // namespace model
