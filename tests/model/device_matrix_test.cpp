/*
 * Exercises both directions between the keyboard's matrix of three-part entries (type, b1, b2) and
 * the program's table of key assignments. A default matrix tells which key each position is, so
 * decoding and encoding both take it beside their data and use it to find the table row of a
 * position. The two large case tests change only position 0, which is A in row 0x1E, and then
 * compare everything else as well, so a stray write to another key fails too. The last test looks
 * at the initial default matrix instead of the small one built here.
 */
#include "model/device_matrix.hpp"

#include <gtest/gtest.h>

#include "model/key_positions.hpp"
#include "model/keyboard_facts.hpp"

namespace model {
namespace {

using Entry = DeviceKeyEntry;

// A default matrix holding A at position 0, Right Alt at 1, the Fn key at 2, G1 at 3, G10 at 4,
// Space at 5 and nothing elsewhere.
constexpr Entry kDefaultA{2, 2, 0x04};
// A modifier has b1 of 1 and one bit per key in b2, here 0x40 for Right Alt, while an ordinary key
// has b1 of 2 and a keyboard usage in b2.
constexpr Entry kDefaultRightAlt{2, 1, 0x40};
constexpr Entry kDefaultFn{5, 2, 0x00};
// G keys count from 1 in b2, so 1 names key 0x200 and 18 names 0x211.
constexpr Entry kDefaultG1{6, 0xA2, 1};
constexpr Entry kDefaultG10{6, 0xA2, 10};
constexpr Entry kDefaultSpace{2, 2, 0x2C};

device::DeviceKeyMatrix SmallDefaults() {
  // The braces zero the matrix, so positions not filled below hold 00 00 00, an entry that names
  // no key.
  device::DeviceKeyMatrix m{};
  const Entry entries[] = {kDefaultA,  kDefaultRightAlt, kDefaultFn,
                           kDefaultG1, kDefaultG10,      kDefaultSpace};
  // The bound is the length of the list above: an entry added there is left out unless this number
  // grows with it.
  for (int k = 0; k < 6; ++k) PutEntry(m, k, entries[k]);
  return m;
}

// The parts must match exactly: mouse values 1, 2 and 4 are buttons, but 3 is none. Type 5 entries
// name no key, so the Fn position has no row in the assignment table.
TEST(DeviceMatrixTest, DefaultEntriesNameTheirKeys) {
  const struct {
    Entry entry;
    KeyCode key;
  } cases[] = {
      {{1, 1, 1}, kKeyMouseLeft}, {{1, 1, 2}, kKeyMouseRight},  {{1, 1, 4}, kKeyMouseMiddle},
      {{1, 1, 3}, kNoKey},        {{1, 5, 0x01}, kKeyRollUp},   {{1, 5, 0xFF}, kKeyRollDown},
      {{1, 5, 2}, kNoKey},        {{1, 2, 1}, kNoKey},          {{2, 2, 0x04}, 0x01E},
      {{2, 2, 0x48}, 0x045},      {{2, 1, 0x40}, kKeyRightAlt}, {{2, 7, 0x20}, kKeyRightShift},
      {{2, 2, 0x00}, kNoKey},     {{3, 0xE9, 0x00}, 0x130},     {{3, 0x40, 0x00}, kNoKey},
      {{4, 0x81, 0x00}, 0x15E},   {{4, 0x84, 0x00}, kNoKey},    {{6, 0xA2, 1}, 0x200},
      {{6, 0xA2, 18}, 0x211},     {{6, 0xA1, 1}, kNoKey},       {{5, 2, 0}, kNoKey},
      {{0, 0, 0}, kNoKey},        {{7, 2, 4}, kNoKey},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCodeOfDefaultEntry(c.entry), c.key)
        << int{c.entry.type} << ' ' << int{c.entry.b1} << ' ' << int{c.entry.b2};
  }
}

// The comparison with the default comes before any decoding by type: {2, 2, 0x04} is a valid key
// entry for A, yet at A's own position it gives kKindDefault and not kKindKey. Macro indices count
// from 0 in the entry and from 1 in the assignment, so {5, 1, 3} gives 4. A media usage is split
// low part first, so 0x83, 0x01 is 0x183.
TEST(DeviceMatrixTest, KeyboardEntriesDecodeToAssignments) {
  const struct {
    Entry entry;
    uint16_t kind;
    uint32_t value;
  } cases[] = {
      {kDefaultA, kKindDefault, 0},  // the default entry itself
      {{0, 0, 0}, kKindDisabled, 0},
      {{5, 1, 3}, kKindMacro, 4},
      {{5, 2, 0}, kKindFn, 0},
      {{5, 5, 7}, kKindFunction, 7},
      {{5, 9, 0}, kKindDisabled, 0},
      {{3, 0xE9, 0x00}, kKindMedia, 6},     // V+
      {{3, 0x83, 0x01}, kKindMedia, 0},     // Media Player, usage 0x183
      {{3, 0x40, 0x00}, kKindDisabled, 0},  // a usage the media table lacks
      {{1, 1, 2}, kKindKey, kKeyMouseRight},
      {{1, 5, 0xFF}, kKindKey, kKeyRollDown},
      {{1, 3, 9}, kKindDisabled, 0},     // a mouse entry the program does not know
      {{2, 2, 0x05}, kKindKey, 0x030},   // B
      {{2, 2, 0xFE}, kKindDisabled, 0},  // a usage no key has
      {{2, 1, 0x10}, kKindKey, kKeyRightCtrl},
      {{2, 3, 0x05}, kKindDisabled, 0},
      {{4, 0x81, 0}, kKindDisabled, 0},
      {{6, 0xA2, 2}, kKindDisabled, 0},
  };
  const device::DeviceKeyMatrix defaults = SmallDefaults();
  for (const auto& c : cases) {
    device::DeviceKeyMatrix keyboard = defaults;
    PutEntry(keyboard, 0, c.entry);
    KeyMatrix table{};
    table[0x1E].mark = 9;  // cleared by the decoding
    DecodeDeviceMatrix(table, keyboard, defaults);
    SCOPED_TRACE(testing::Message()
                 << int{c.entry.type} << ' ' << int{c.entry.b1} << ' ' << int{c.entry.b2});
    // The last two fields are expected to be zero, so the test fails if the mark set above
    // survives.
    KeyAssignment expected{c.kind, 0, c.value, 0, 0};
    EXPECT_EQ(table[0x1E], expected);
    // With A's row blanked in a copy, the table must equal a cleared one: keys still at their
    // default leave no trace but the G codes.
    KeyMatrix others = table;
    others[0x1E] = {};
    EXPECT_EQ(others, ClearedKeyMatrix());
  }
}

TEST(DeviceMatrixTest, PositionsWhoseDefaultNamesNoKeyAreNeverDecoded) {
  const device::DeviceKeyMatrix defaults = SmallDefaults();
  device::DeviceKeyMatrix keyboard{};  // every position 00 00 00
  // The table starts zeroed and not cleared, so the G codes checked below can only come from the
  // decoding.
  KeyMatrix table{};
  DecodeDeviceMatrix(table, keyboard, defaults);
  EXPECT_EQ(table[0x1E].kind, kKindDisabled);
  EXPECT_EQ(table[KeyCodeToRow(kKeyRightAlt)].kind, kKindDisabled);
  EXPECT_EQ(table[256].kind, kKindDisabled);  // G1
  EXPECT_EQ(table[256].aux, 0x301);
  EXPECT_EQ(table[265].kind, kKindDisabled);  // G10
  EXPECT_EQ(table[265].aux, 0x1301);
  // Counting over the whole table also catches a row disabled by mistake, which the single checks
  // above would miss.
  int disabled = 0;
  for (const KeyAssignment& r : table) disabled += r.kind == kKindDisabled;
  EXPECT_EQ(disabled, 5);  // A, Right Alt, G1, G10, Space; never the Fn position
}

TEST(DeviceMatrixTest, AssignmentsEncodeToKeyboardEntries) {
  std::vector<MacroRecord> macros(3);
  // The ids are out of order and differ from the indices, so the encoder has to search by id:
  // macro 4 lies at index 2 and gives {5, 1, 2}. An id that is not found, such as 5, gives index
  // 0.
  macros[0].id = 7;
  macros[1].id = 2;
  macros[2].id = 4;
  const struct {
    KeyAssignment record;
    Entry entry;
  } cases[] = {
      {{kKindDefault, 0, 0x30, 0, 0}, kDefaultA},
      {{kKindDisabled, 0, 0, 0, 0}, {0, 0, 0}},
      {{kKindKey, 0, kKeyRightAlt, 0, 0}, {2, 1, 0x40}},
      {{kKindKey, 0, kKeyCtrl, 0, 0}, {2, 1, 0x01}},
      {{kKindKey, 0, kKeyRightWin, 0, 0}, {2, 1, 0x80}},
      {{kKindKey, 0, 0x01E, 0, 0}, {2, 2, 0x04}},
      {{kKindKey, 0, 0x15E, 0, 0}, {2, 2, 0x00}},  // Power: not a keyboard-page key
      {{kKindKey, 0, kKeyRollUp, 0, 0}, {1, 5, 0x01}},
      {{kKindKey, 0, kKeyRollDown, 0, 0}, {1, 5, 0xFF}},
      {{kKindKey, 0, kKeyMouseLeft, 0, 0}, {1, 1, 1}},
      {{kKindKey, 0, kKeyMouseMiddle, 0, 0}, {1, 1, 4}},
      {{kKindProgram, 0, 0, 0, 0}, kDefaultA},
      {{kKindMacro, 3, 4, 0, 0}, {5, 1, 2}},
      {{kKindMacro, 0, 5, 0, 0}, {5, 1, 0}},  // a macro no longer in the list
      {{kKindFn, 0, 0, 0, 0}, {5, 2, 0}},
      {{kKindText, 0, 0, 0, 0}, {0, 0, 0}},
      {{kKindMedia, 0, 6, 0, 0}, {3, 0xE9, 0x00}},
      {{kKindMedia, 0, 0, 0, 0}, {3, 0x83, 0x01}},
      {{kKindMedia, 0, 18, 0, 0}, kDefaultA},  // beyond the media table
      {{kKindFunction, 0, 0x10A, 0, 0}, {5, 5, 0x0A}},
      {{9, 0, 1, 0, 0}, kDefaultA},  // a kind the program does not know
  };
  const device::DeviceKeyMatrix defaults = SmallDefaults();
  for (const auto& c : cases) {
    KeyMatrix table = ClearedKeyMatrix();
    table[0x1E] = c.record;
    const device::DeviceKeyMatrix out = EncodeDeviceMatrix(table, macros, defaults);
    SCOPED_TRACE(testing::Message() << "kind " << c.record.kind << " value " << c.record.value);
    EXPECT_EQ(EntryAt(out, 0), c.entry);
    device::DeviceKeyMatrix rest = out;
    // Putting A's default back makes the whole matrix comparable, which shows that no other
    // position moved.
    PutEntry(rest, 0, kDefaultA);
    EXPECT_EQ(rest, defaults);
  }
}

TEST(DeviceMatrixTest, PositionsWithoutAKeyKeepTheirDefaultEvenWhenTheirRowIsAssigned) {
  device::DeviceKeyMatrix defaults = SmallDefaults();
  // G codes are 0x1FF plus b2, so a b2 of 0 still names a key, just below G1, and the position is
  // disabled with the others.
  PutEntry(defaults, 7, {6, 0xA2, 0});  // names key 0x1FF, row 127
  PutEntry(defaults, 8, {5, 5, 3});     // a keyboard function position
  KeyMatrix table = ClearedKeyMatrix();
  // With every row disabled, a position that keeps its default can only do so because it names no
  // key.
  for (KeyAssignment& r : table) r.kind = kKindDisabled;
  const device::DeviceKeyMatrix out = EncodeDeviceMatrix(table, {}, defaults);
  EXPECT_EQ(EntryAt(out, 2), kDefaultFn);
  EXPECT_EQ(EntryAt(out, 8), (Entry{5, 5, 3}));
  EXPECT_EQ(EntryAt(out, 100), Entry{});
  for (int k : {0, 1, 3, 4, 5, 7}) EXPECT_EQ(EntryAt(out, k), Entry{}) << k;
}

TEST(DeviceMatrixTest, TheInitialDefaultMatrixNamesTheKeysOfItsColumns) {
  const device::DeviceKeyMatrix m = InitialDefaultMatrix();
  const struct {
    int position;
    KeyCode key;
  } cases[] = {{0, kNoKey}, {8, 0x001},    {12, kKeyShift},    {13, kKeyCtrl},
               {17, 0x002}, {21, kKeyWin}, {45, kKeyRightAlt}, {53, kNoKey},
               {62, 0x045}, {63, kNoKey},  {125, kNoKey}};
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCodeOfDefaultEntry(EntryAt(m, c.position)), c.key) << c.position;
  }
  // Position 53 names no key although it is filled: its entry is of type 5.
  EXPECT_EQ(EntryAt(m, 53), (Entry{5, 2, 2}));
}

}  // namespace
}  // namespace model
