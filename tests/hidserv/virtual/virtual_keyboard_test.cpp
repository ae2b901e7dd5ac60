/*
 * Drives the virtual keyboard through raw 64-byte style requests and through direct dumps of its
 * stores, without threads or a device node. The factory tests compare its built-in matrix and
 * information block with the program's own key tables. The request tests build a checksummed
 * report, pass it to Process and look at the echo, the status in byte 7 and the data from byte 8
 * on. The last tests cover saving, restoring and resetting the state.
 */
#include "hidserv/virtual/virtual_keyboard.hpp"

#include <gtest/gtest.h>

#include <set>

#include "model/device_usage.hpp"
#include "model/factory_entry.hpp"
#include "model/key_positions.hpp"
#include "model/modifier_keys.hpp"

namespace hidserv::virt {
namespace {

// The checksum is the 16-bit sum of the bytes from 3 on, low byte first, so it has to be computed
// after the payload is in place. Request(3, 44, 0) sums to 47 and gets 47 in byte 1 and 0 in byte
// 2. The payload is copied without a length check and must fit behind the eight header bytes.
Report Request(uint8_t command, uint8_t length, uint16_t address,
               std::initializer_list<uint8_t> payload = {}) {
  Report r{};
  r[0] = 4;
  r[3] = command;
  r[4] = length;
  r[5] = static_cast<uint8_t>(address);
  r[6] = static_cast<uint8_t>(address >> 8);
  std::copy(payload.begin(), payload.end(), r.begin() + 8);
  uint32_t sum = 0;
  for (std::size_t i = 3; i < r.size(); ++i) sum += r[i];
  r[1] = static_cast<uint8_t>(sum);
  r[2] = static_cast<uint8_t>(sum >> 8);
  return r;
}

// The key a factory entry names, read back the way the program decodes default entries.
model::KeyCode KeyOfEntry(const uint8_t* entry) {
  if (entry[0] != 2) return model::kNoKey;
  if (entry[1] == 1) return model::ModifierToKeyCode(entry[2]);
  return model::UsageToKeyCode({model::kUsagePageKeyboard, entry[2]});
}

TEST(VirtualKeyboardFactory, DefaultMatrixNamesEveryKeyButtonTheGKeysAndFn) {
  const auto matrix = FactoryDefaultMatrix();
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    EXPECT_EQ(KeyOfEntry(&matrix[key.Led * 3u]), key.Code) << "key at LED " << int{key.Led};
  }
  std::set<int> gSlots;
  int fn = 0;
  // One profile's matrix has 126 entries of three bytes, 378 bytes in all. The slots go into a
  // set, while Fn is counted so that a second Fn entry would fail.
  for (std::size_t k = 0; k < 126; ++k) {
    const uint8_t* e = &matrix[k * 3];
    if (e[0] == 6 && e[1] == 0xA2) gSlots.insert(e[2]);
    if (e[0] == 5 && e[1] == 2) ++fn;
  }
  // Both G banks: slots 1 to 9 and 10 to 18.
  std::set<int> allSlots;
  for (int slot = 1; slot <= 18; ++slot) allSlots.insert(slot);
  EXPECT_EQ(gSlots, allSlots);
  EXPECT_EQ(fn, 1);
}

// The keyboard keeps its own factory matrix: it must be the one the program's key table and
// factory entries describe, byte for byte (G slots in the keyboard's order of positions).
TEST(VirtualKeyboardFactory, ItsOwnDefaultMatrixIsTheOneTheProgramsTablesDescribe) {
  const auto matrix = FactoryDefaultMatrix();
  std::array<uint8_t, kMatrixSize> described{};
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    model::PutEntry(described, key.Led, model::FactoryEntryOf(key.Code));
  }
  model::PutEntry(described, model::kFnLed, model::kFnEntry);
  for (std::size_t led = 0; led < kMatrixSize / 3; ++led) {
    if (matrix[led * 3] == 6 && matrix[led * 3 + 1] == 0xA2) {
      // Only the slot number comes from the matrix under test; the entry's bytes are still checked
      // against GKeyEntry.
      model::PutEntry(described, static_cast<int>(led), model::GKeyEntry(matrix[led * 3 + 2]));
    }
  }
  EXPECT_EQ(matrix, described);
}

TEST(VirtualKeyboardFactory, InformationBlockOffersTheExpectedModesAndCapacity) {
  VirtualKeyboard kb;
  const auto info = kb.Dump(Store::Info);
  EXPECT_EQ(info[8] | (info[9] << 8), 0x0109);
  EXPECT_EQ(info[10], 0);
  // Byte 11 gives the macro capacity in units of 128 bytes: a value of 128 would mean 16384.
  EXPECT_EQ(kb.Dump(Store::Macros).size(), info[11] * 128u);
  std::set<int> modes(info.begin() + 12, info.end());
  modes.erase(0);
  std::set<int> expected{20};
  for (int m = 1; m <= 18; ++m) expected.insert(m);
  EXPECT_EQ(modes, expected);
}

TEST(VirtualKeyboard, AnswersWithTheEchoAndAStatusForEveryKindOfRequest) {
  struct Case {
    const char* name;
    Report request;
    uint8_t status;
  };
  Report badChecksum = Request(3, 44, 0);
  badChecksum[1] ^= 1;
  Report badReportId = Request(3, 44, 0);
  // The report id lies outside the checksum, so this request still sums correctly and is refused
  // for its id alone.
  badReportId[0] = 5;
  const Case cases[] = {
      {"read info", Request(3, 44, 0), 0x00},
      {"wrong checksum", badChecksum, 0xFF},
      {"wrong report id", badReportId, 0xFF},
      {"unknown command", Request(42, 0, 0), 0xFF},
      {"length beyond a report", Request(6, 57, 0), 0xFE},
      {"settings write past the last block", Request(6, 2, 125, {1, 2}), 0xFE},
      {"macro write past the capacity", Request(10, 1, 16384, {1}), 0xFE},
      {"matrix read past profile three", Request(7, 56, 1092), 0xFE},
      {"settings read past the blocks", Request(5, 56, 84), 0x00},
      {"active profile 3", Request(4, 44, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), 0xFE},
  };
  for (const Case& c : cases) {
    VirtualKeyboard kb;
    const auto reply = kb.Process(c.request);
    ASSERT_TRUE(reply.has_value()) << c.name;
    EXPECT_EQ((*reply)[0], 4) << c.name;
    EXPECT_EQ((*reply)[3], c.request[3]) << c.name;
    EXPECT_EQ((*reply)[7], c.status) << c.name;
  }
}

TEST(VirtualKeyboard, WritesLandInTheirStoreAndReadBack) {
  VirtualKeyboard kb;
  // Address 378 starts the second profile's matrix, and offset 6 is its third entry. A read from
  // 378 therefore returns these bytes from reply byte 8 + 6 on.
  ASSERT_EQ((*kb.Process(Request(8, 3, 378 + 6, {0x02, 0x02, 0x04})))[7], 0);
  const auto read = kb.Process(Request(7, 56, 378));
  EXPECT_EQ((*read)[8 + 6], 0x02);
  EXPECT_EQ((*read)[8 + 8], 0x04);
  EXPECT_TRUE(kb.TakeDirty());
  EXPECT_FALSE(kb.TakeDirty());
}

TEST(VirtualKeyboard, ItsStateSurvivesSerializationAndRefusesDamagedState) {
  VirtualKeyboard kb;
  kb.Process(Request(17, 3, 842, {1, 2, 3}));
  const std::vector<uint8_t> state = kb.Serialize();

  VirtualKeyboard restored;
  ASSERT_TRUE(restored.Deserialize(state));
  EXPECT_EQ(restored.Dump(Store::Colors), kb.Dump(Store::Colors));

  // A refused state must leave the keyboard as a new one, even when the cut removes only the last
  // byte.
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, state.size() / 2, state.size() - 1}) {
    VirtualKeyboard other;
    EXPECT_FALSE(other.Deserialize(std::span(state).first(cut))) << "cut at " << cut;
    EXPECT_EQ(other.Dump(Store::Colors), VirtualKeyboard().Dump(Store::Colors));
  }
  std::vector<uint8_t> longer = state;
  longer.push_back(0);
  EXPECT_FALSE(VirtualKeyboard().Deserialize(longer));
}

TEST(VirtualKeyboard, ResetBringsBackTheFactoryState) {
  VirtualKeyboard kb;
  kb.Process(Request(6, 1, 0, {9}));
  kb.Reset();
  EXPECT_EQ(kb.Dump(Store::Settings), VirtualKeyboard().Dump(Store::Settings));
}

}  // namespace
}  // namespace hidserv::virt
