/*
 * Checks the conversion between a modifier byte and key codes in both directions. The first test
 * fixes which key wins when several bits are set, so 0x06 gives Shift rather than Alt; the second
 * takes single bits there and back and expects 0 for codes that are not modifiers.
 */
#include "model/modifier_keys.hpp"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(ModifierKeysTest, TheLowestSetBitNamesTheKey) {
  struct Case {
    uint8_t modifiers;
    KeyCode code;
  };
  const Case cases[] = {
      {0x00, kNoKey},       {0x01, kKeyCtrl},      {0x02, kKeyShift},      {0x04, kKeyAlt},
      {0x08, kKeyWin},      {0x10, kKeyRightCtrl}, {0x20, kKeyRightShift}, {0x40, kKeyRightAlt},
      {0x80, kKeyRightWin}, {0x06, kKeyShift},     {0xA0, kKeyRightShift}, {0xFF, kKeyCtrl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modifiers);
    EXPECT_EQ(ModifierToKeyCode(c.modifiers), c.code);
  }
}

TEST(ModifierKeysTest, OnlyTheEightModifiersHaveABit) {
  for (int bit = 0; bit < 8; ++bit) {
    uint8_t mask = static_cast<uint8_t>(1u << bit);
    EXPECT_EQ(KeyCodeToModifierBit(ModifierToKeyCode(mask)), mask);
  }
  for (KeyCode code : {kNoKey, KeyCode{0x01E}, KeyCode{0x136}, KeyCode{0x15D}}) {
    EXPECT_EQ(KeyCodeToModifierBit(code), 0) << code;
  }
}

}  // namespace
}  // namespace model
