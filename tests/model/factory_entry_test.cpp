#include "model/factory_entry.hpp"

#include <gtest/gtest.h>

#include "model/device_usage.hpp"

namespace model {
namespace {

using Entry = DeviceKeyEntry;

// What the keyboard's entry stands for, read the way a key matrix is decoded.
KeyCode KeyOfEntry(const Entry& entry) {
  if (entry.type != kEntryKeyboard) return kNoKey;
  if (entry.b1 == kKeyboardModifier) return ModifierToKeyCode(entry.b2);
  if (entry.b1 == kKeyboardUsage) return UsageToKeyCode({kUsagePageKeyboard, entry.b2});
  return kNoKey;
}

TEST(FactoryEntryTest, EveryKeyButtonHasAnEntryThatDecodesToItsKey) {
  for (const KeyPosition& position : KeyPositionTable) {
    SCOPED_TRACE(position.Code);
    Entry entry = FactoryEntryOf(position.Code);
    EXPECT_NE(entry.b2, 0);
    EXPECT_EQ(KeyOfEntry(entry), position.Code);
  }
}

TEST(FactoryEntryTest, EntriesOfSomeKeys) {
  static_assert(FactoryEntryOf(0x01E) == Entry{0x02, 0x02, 0x04});  // A
  static_assert(FactoryEntryOf(kKeyRightAlt) == Entry{0x02, 0x01, 0x40});
  static_assert(FactoryEntryOf(kKeyRightShift) == Entry{0x02, 0x01, 0x20});
  static_assert(FactoryEntryOf(0x045) == Entry{0x02, 0x02, 0x48});  // Pause
  static_assert(FactoryEntryOf(0x073) == Entry{0x02, 0x02, 0x87});  // K56
  // Codes no key button shows have no factory entry.
  for (KeyCode code : {kNoKey, KeyCode{0x146}, KeyCode{0x130}, kKeyMouseLeft, GKeySlotCode(1)}) {
    EXPECT_EQ(FactoryEntryOf(code), Entry{}) << code;
  }
}

}  // namespace
}  // namespace model
