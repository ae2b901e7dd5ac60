/*
 * Fixes the byte layout of an assignment record and of the whole table: 16 bytes a record, low
 * byte first, rows in order without gaps.
 */
#include "model/key_assignment.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

TEST(KeyAssignmentTest, FieldsSitLittleEndianInTheirOrder) {
  // No two bytes are alike, so a swapped field or a wrong byte order shows up.
  const KeyAssignment record{0x0102, 0x0304, 0x05060708, 0x090A0B0C, 0x0D0E0F10};
  std::array<uint8_t, kKeyAssignmentSize> bytes{};
  EncodeKeyAssignment(record, bytes);
  const std::array<uint8_t, kKeyAssignmentSize> expected = {0x02, 0x01, 0x04, 0x03, 0x08, 0x07,
                                                            0x06, 0x05, 0x0C, 0x0B, 0x0A, 0x09,
                                                            0x10, 0x0F, 0x0E, 0x0D};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(DecodeKeyAssignment(bytes), record);
}

TEST(KeyAssignmentTest, ATableIsItsRecordsInOrderWithGCodesWhenCleared) {
  KeyMatrix table = ClearedKeyMatrix();
  for (int slot = 1; slot <= 18; ++slot) {
    // Slots 1 to 9 get 0x301 to 0x309, then the count restarts: slot 10 gets 0x1301.
    EXPECT_EQ(table[255 + slot].aux, slot <= 9 ? 0x300 + slot : 0x1300 + slot - 9) << slot;
  }
  // These rows border the G keys on either side and must stay empty.
  EXPECT_EQ(table[255], KeyAssignment{});
  EXPECT_EQ(table[274], KeyAssignment{});
  table[511].value = 0xAABBCCDD;
  std::vector<uint8_t> bytes(kKeyMatrixBytes);
  EncodeKeyMatrix(table, std::span<uint8_t, kKeyMatrixBytes>(bytes));
  EXPECT_EQ(bytes[256 * 16 + 2], 0x01);  // slot 1's G code 0x301
  EXPECT_EQ(bytes[256 * 16 + 3], 0x03);
  // The value starts at byte 4 of its record.
  EXPECT_EQ(bytes[511 * 16 + 4], 0xDD);
  KeyMatrix back{};
  DecodeKeyMatrix(std::span<const uint8_t, kKeyMatrixBytes>(bytes), back);
  EXPECT_EQ(back, table);
}

}  // namespace
}  // namespace model
