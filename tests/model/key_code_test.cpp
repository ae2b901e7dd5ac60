/*
 * Checks the mapping between key codes and table rows in both directions, for ordinary, extended
 * and G-key codes.
 */
#include "model/key_code.hpp"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(KeyCodeTest, RowsFollowTheCodeFolding) {
  struct Case {
    KeyCode code;
    int row;
  };
  // Extended codes follow directly after the 128 ordinary rows: 0x11C gives 128 + 0x1C = 156.
  const Case cases[] = {
      {0x000, 0},
      {0x001, 1},
      {0x036, 54},
      {0x07F, 127},
      {0x100, 128},
      {0x11C, 156},
      {0x136, 182},
      {0x17E, 254},
      {0x17F, 255},
      // The upper half of the extended range folds onto the ordinary rows.
      {0x180, 0},
      {0x1FF, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(KeyCodeToRow(c.code), c.row);
  }
}

TEST(KeyCodeTest, EveryKeyTableRowRoundTrips) {
  for (int row = 0; row < kKeyTableRows; ++row) {
    SCOPED_TRACE(row);
    KeyCode code = RowToKeyCode(row);
    // Two codes can share a row, and the way back gives the lower one: row 0 never returns 0x180.
    EXPECT_LT(code, 0x180);
    EXPECT_EQ(KeyCodeToRow(code), row);
  }
}

TEST(KeyCodeTest, GKeySlotsLieOnRowsBeyondTheTable) {
  EXPECT_EQ(GKeySlotCode(1), 0x200);
  EXPECT_EQ(GKeySlotCode(kGKeySlotCount), 0x211);
  for (int slot = 1; slot <= kGKeySlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(KeyCodeToRow(GKeySlotCode(slot)), 255 + slot);
    EXPECT_EQ(RowToKeyCode(255 + slot), GKeySlotCode(slot));
  }
}

TEST(KeyCodeTest, RowsNoCodeReachesGiveNoKey) {
  EXPECT_EQ(RowToKeyCode(-1), kNoKey);
  EXPECT_EQ(RowToKeyCode(0xFF00), kNoKey);
  // Beyond the table a code is its row plus 0x100. Row 0xFEFF reaches 0xFFFF, the last 16-bit
  // code, and the next row would overflow.
  EXPECT_EQ(RowToKeyCode(0xFEFF), 0xFFFF);
}

}  // namespace
}  // namespace model
