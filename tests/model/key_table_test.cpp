/*
 * Pins the contents of the key table, from which names, pick-list entries, virtual keys and device
 * usages are looked up by key code. Sample rows are compared in full, while loops over the whole
 * table check the rules that hold between columns. The last tests cover keys that share a device
 * usage and the modifier keys, whose usages must run in step with their bits.
 */
#include "model/key_table.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "model/modifier_keys.hpp"

namespace model {
namespace {

// Rows 71 to 83 run from Num 7 to Num . and hold 13 keys; without the two operators that leaves
// the ten digits and the point.
bool IsKeypadDigitOrPoint(int row) {
  return (row >= 71 && row <= 83) && row != 74 && row != 78;  // not Num - and Num +
}

TEST(KeyTableTest, HoldsEveryKeyOnItsRow) {
  int keys = 0;
  // An empty DefaultName is what marks a row without a key, so this counts the rows in use.
  for (const KeyRow& row : KeyTable) keys += row.DefaultName.empty() ? 0 : 1;
  EXPECT_EQ(keys, 157);

  struct Case {
    KeyCode code;
    std::string_view nameKey;
    std::string_view name;
    uint16_t pick;
    uint8_t vk;
    uint8_t vkNumLockOff;
    uint8_t usage;
  };
  const Case cases[] = {
      {0x001, "IDS_KEYBOARD_ESC", "Esc", 37, 0x1B, 0x1B, 0x29},
      {0x029, "IDS_KEYBOARD_AID1", "`", 48, 0xC0, 0xC0, 0x35},
      {0x02B, "IDS_KEYBOARD_AV", "\\", 45, 0xDC, 0xDC, 0x31},
      {0x047, "IDS_KEYBOARD_S_7", "Num 7", 91, 0x67, 0x24, 0x5F},
      {0x053, "IDS_KEYBOARD_S_DEL", "Num .", 95, 0x6E, 0x2E, 0x63},
      {0x054, "IDS_KEYBOARD_SYSREQ", "Sys Req", kNoPick, 0x2C, 0x2C, 0x00},
      {0x064, "", "F13", kNoPick, 0x7C, 0x7C, 0x00},
      {0x070, "IDS_KEYBOARD_ROMA", "ROMA (133)", kNoPick, kNoVirtualKey, kNoVirtualKey, 0x88},
      {0x110, "MEDIA_PREV_TRACK_4", "Prev Track", kNoPick, 0xB1, 0xB1, 0xD0},
      {0x11C, "IDS_KEYBOARD_S_ENTER", "Num Enter", 84, 0x0D, 0x0D, 0x58},
      {0x148, "IDS_KEYBOARD_UP", "↑", 73, 0x26, 0x26, 0x52},
      {0x15E, "IDS_KEYBOARD_POWER", "Power", kNoPick, kNoVirtualKey, kNoVirtualKey, 0x81},
      {0x162, "IDS_KEYBOARD_ROLL_DOWN", "Roll Down", 112, 0xD2, 0xD2, 0xF5},
      {0x173, "IDS_KEYBOARD_MOU_MIDDLE", "Middle Button", 110, 0x04, 0x04, 0xF3},
      {0x17E, "IDS_KEYBOARD_FUNC_CALENDAR", "Calendar", kNoPick, 0x9F, 0x9F, 0x00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const KeyRow& row = KeyRowOf(c.code);
    EXPECT_EQ(row.NameKey, c.nameKey);
    EXPECT_EQ(row.DefaultName, c.name);
    EXPECT_EQ(row.PickIndex, c.pick);
    EXPECT_EQ(row.VirtualKey, c.vk);
    EXPECT_EQ(row.VirtualKeyNumLockOff, c.vkNumLockOff);
    EXPECT_EQ(row.DeviceUsage, c.usage);
  }
}

TEST(KeyTableTest, RowsWithoutAKeyAreEmpty) {
  // The braced list deduces int, hence the cast to KeyCode below.
  for (KeyCode code : {0x000, 0x055, 0x059, 0x07F, 0x100, 0x11E, 0x160, 0x17F}) {
    SCOPED_TRACE(code);
    const KeyRow& row = KeyRowOf(static_cast<KeyCode>(code));
    EXPECT_TRUE(row.DefaultName.empty());
    EXPECT_TRUE(row.NameKey.empty());
    EXPECT_EQ(row.PickIndex, kNoPick);
    EXPECT_EQ(row.VirtualKey, 0);
    EXPECT_EQ(row.DeviceUsage, 0);
  }
  // G-key slots have a record of the key matrix but no row of the key table.
  EXPECT_TRUE(KeyRowOf(GKeySlotCode(1)).DefaultName.empty());
  EXPECT_EQ(NameKeyOf(GKeySlotCode(18)), "");
  EXPECT_EQ(NameKeyOf(0x01E), "IDS_KEYBOARD_A");
}

TEST(KeyTableTest, OnlyTheKeypadChangesItsVirtualKeyWithNumLock) {
  for (int row = 0; row < kKeyTableRows; ++row) {
    SCOPED_TRACE(row);
    const KeyRow& key = KeyTable[row];
    // Comparing two truth values checks both directions: Num 7 must differ (0x67 against 0x24),
    // and a row outside the keypad must not.
    EXPECT_EQ(key.VirtualKey != key.VirtualKeyNumLockOff, IsKeypadDigitOrPoint(row));
  }
}

TEST(KeyTableTest, EveryListedKeyHasANameKeyExceptF13) {
  for (int row = 0; row < kKeyTableRows; ++row) {
    const KeyRow& key = KeyTable[row];
    // Row 100 is code 0x064, F13, which has a default name but no name key.
    if (key.DefaultName.empty() || row == 100) continue;
    SCOPED_TRACE(row);
    EXPECT_FALSE(key.NameKey.empty());
  }
}

TEST(KeyTableTest, RightShiftHasTwoRowsAndTheFirstIsTheOrdinaryOne) {
  const KeyRow& ordinary = KeyTable[54];
  const KeyRow& extended = KeyTable[182];
  EXPECT_EQ(ordinary.NameKey, "IDS_KEYBOARD_RSHIFT");
  EXPECT_EQ(extended.NameKey, ordinary.NameKey);
  EXPECT_EQ(extended.PickIndex, 104);
  EXPECT_EQ(ordinary.PickIndex, 104);
  EXPECT_EQ(extended.DeviceUsage, 0xE5);
  EXPECT_EQ(ordinary.DeviceUsage, 0xE5);
  // Two rows carry the same key, so going from row 54 back to a code must give the ordinary Right
  // Shift.
  EXPECT_EQ(RowToKeyCode(54), kKeyRightShift);
}

TEST(KeyTableTest, PauseComesBeforeBreakWithTheSameDeviceUsage) {
  EXPECT_EQ(KeyRowOf(0x045).DefaultName, "Pause");
  EXPECT_EQ(KeyRowOf(0x146).DefaultName, "Break");
  EXPECT_EQ(KeyRowOf(0x045).DeviceUsage, 0x48);
  EXPECT_EQ(KeyRowOf(0x146).DeviceUsage, 0x48);
  // With usage 0x48 on both rows, a search from the first row upwards meets Pause first, so the
  // order of the rows decides which key a usage stands for.
  EXPECT_LT(KeyCodeToRow(0x045), KeyCodeToRow(0x146));
}

TEST(KeyTableTest, ModifierUsagesFollowTheModifierBits) {
  for (int bit = 0; bit < 8; ++bit) {
    SCOPED_TRACE(bit);
    KeyCode key = kModifierKeys[bit];
    EXPECT_EQ(KeyRowOf(key).DeviceUsage, 0xE0 + bit);
    // countr_zero turns the mask back into its bit number: a mask of 0x20 gives 5, which belongs
    // to usage 0xE5, Right Shift.
    EXPECT_EQ(std::countr_zero(KeyCodeToModifierBit(key)), bit);
  }
}

}  // namespace
}  // namespace model
