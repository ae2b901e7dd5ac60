/*
 * Checks the lookups between pick list positions, key codes and name keys against the key table,
 * whose rows store a pick index. The first test shows that the indices are complete and, but for
 * one row, unique, which is what lets the round trip in the later test return to the same
 * position.
 */
#include "model/pick_list.hpp"

#include <gtest/gtest.h>

#include <set>

namespace model {
namespace {

TEST(PickListTest, EveryEntryIsOnExactlyOneRowSaveTheSecondRightShift) {
  std::set<int> seen;
  for (int row = 0; row < kKeyTableRows; ++row) {
    int pick = KeyTable[row].PickIndex;
    // Some rows store an index past the list, such as 109 for code 0x172; counting those would
    // spoil the total below.
    if (pick >= kPickListSize) continue;
    SCOPED_TRACE(row);
    bool first = seen.insert(pick).second;
    EXPECT_EQ(first, row != 182);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kPickListSize));
}

TEST(PickListTest, PicksMapToTheFirstRowWithThatIndex) {
  struct Case {
    int pick;
    KeyCode code;
  };
  // Index 104 is stored on two rows and gives the first one's code, 0x036. Indices 108, 111 and
  // 112 lie past the list but still find their rows.
  const Case cases[] = {
      {0, 0x01E},
      {25, 0x02C},
      {36, 0x01C},
      {52, 0x03B},
      {65, 0x045},
      {66, 0x146},
      {84, 0x11C},
      {96, 0x056},
      {99, 0x01D},
      {104, 0x036},
      {106, 0x15C},
      {108, 0x171},
      {111, 0x161},
      {112, 0x162},
      // Nothing is at these.
      {107, kNoKey},
      {113, kNoKey},
      {200, kNoKey},
      {-1, kNoKey},
      {kNoPick, kNoKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    EXPECT_EQ(PickToKeyCode(c.pick), c.code);
  }
}

TEST(PickListTest, EveryEntryRoundTripsThroughItsKey) {
  for (int pick = 0; pick < kPickListSize; ++pick) {
    SCOPED_TRACE(pick);
    KeyCode code = PickToKeyCode(pick);
    ASSERT_NE(code, kNoKey);
    EXPECT_EQ(KeyCodeToPick(code), pick);
    EXPECT_EQ(PickNameKey(pick), NameKeyOf(code));
    EXPECT_FALSE(PickNameKey(pick).empty());
  }
}

TEST(PickListTest, KeysOutsideTheListGiveTheStoredValue) {
  EXPECT_EQ(KeyCodeToPick(0x136), 104);  // the second Right Shift row, as stored
  EXPECT_EQ(KeyCodeToPick(0x172), 109);
  EXPECT_EQ(KeyCodeToPick(0x054), kNoPick);
  EXPECT_EQ(KeyCodeToPick(kNoKey), kNoPick);
  EXPECT_EQ(KeyCodeToPick(GKeySlotCode(3)), kNoPick);
  EXPECT_EQ(PickNameKey(107), "");
  EXPECT_EQ(PickNameKey(104), "IDS_KEYBOARD_RSHIFT");
}

}  // namespace
}  // namespace model
