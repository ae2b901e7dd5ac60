/*
 * Checks the translation of Linux key events into keyboard messages made of a virtual key and a
 * packed 32-bit parameter. One test packs and unpacks the parameter, one runs native scan codes
 * through the whole translation, and one compares the key lookup with its table.
 */
#include "platform/key_message.hpp"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "platform/evdev_key_table.hpp"

namespace platform {
namespace {

constexpr uint32_t kPressBits = 0;
constexpr uint32_t kRepeatBits = kKeyPreviousStateBit;
// A release has both bits set: the key was down before, and it is now going up.
constexpr uint32_t kReleaseBits = kKeyPreviousStateBit | kKeyTransitionBit;

TEST(KeyMessageTest, TheParameterCarriesScanCodeExtendedFlagAndTransition) {
  struct Case {
    uint8_t scan;
    bool extended;
    KeyTransition transition;
    uint32_t lParam;
  };
  // The low word is a repeat count of 1, the scan code sits in bits 16 to 23 and the extended flag
  // in bit 24. Extended 0x37 gives 0x01370001, and the two release bits make that 0xC1370001.
  const Case cases[] = {
      {0x1E, false, KeyTransition::Press, 0x001E0001},
      {0x1E, false, KeyTransition::Repeat, 0x401E0001},
      {0x1E, false, KeyTransition::Release, 0xC01E0001},
      {0x1C, true, KeyTransition::Press, 0x011C0001},
      {0x37, true, KeyTransition::Release, 0xC1370001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lParam);
    const uint32_t lParam = KeyMessageParam(c.scan, c.extended, c.transition);
    EXPECT_EQ(lParam, c.lParam);
    EXPECT_EQ(ScanKeyOfParam(lParam), c.scan | (c.extended ? 0x100 : 0));
    EXPECT_EQ(IsFirstKeyPress(lParam), c.transition == KeyTransition::Press);
    EXPECT_EQ(IsKeyAutoRepeat(lParam), c.transition == KeyTransition::Repeat);
    EXPECT_EQ(IsKeyRelease(lParam), c.transition == KeyTransition::Release);
  }
}

TEST(KeyMessageTest, NativeKeyEventsBecomeKeyboardMessages) {
  struct Case {
    const char* what;
    uint32_t nativeScanCode;
    bool pressed;
    bool autoRepeat;
    std::optional<KeyMessage> message;
  };
  const auto native = [](uint32_t evdev) { return evdev + kNativeScanCodeOffset; };
  // Num Lock and Pause share scan code 0x45 and differ in the extended flag. Print Screen and
  // Hangul give a message on release only. The native code 7 is smaller than the offset, so
  // subtracting without a check would wrap around.
  const Case cases[] = {
      {"A pressed", native(KEY_A), true, false, KeyMessage{0x41, 0x001E0001 | kPressBits}},
      {"A repeated", native(KEY_A), true, true, KeyMessage{0x41, 0x001E0001 | kRepeatBits}},
      {"A released", native(KEY_A), false, false, KeyMessage{0x41, 0x001E0001 | kReleaseBits}},
      {"A's auto-repeated release", native(KEY_A), false, true, std::nullopt},
      {"right Ctrl", native(KEY_RIGHTCTRL), true, false, KeyMessage{0x11, 0x011D0001}},
      {"Num Lock", native(KEY_NUMLOCK), true, false, KeyMessage{0x90, 0x01450001}},
      {"Pause", native(KEY_PAUSE), true, false, KeyMessage{0x13, 0x00450001}},
      {"Print Screen pressed", native(KEY_SYSRQ), true, false, std::nullopt},
      {"Print Screen released", native(KEY_SYSRQ), false, false,
       KeyMessage{0x2C, 0x01370001 | kReleaseBits}},
      {"Hangul pressed", native(KEY_HANGEUL), true, false, std::nullopt},
      {"Hangul released", native(KEY_HANGEUL), false, false,
       KeyMessage{kVkNone, 0x00720001 | kReleaseBits}},
      {"Power, which the program leaves alone", native(KEY_POWER), true, false, std::nullopt},
      {"beyond every key", native(0x2FF), true, false, std::nullopt},
      {"below the offset", 7, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeyMessageFromNativeScanCode(c.nativeScanCode, c.pressed, c.autoRepeat), c.message);
  }
}

// Comparing the count with the table's size also rules out two entries with the same code, since
// the lookup could find only one of them.
TEST(KeyMessageTest, EveryListedKeyIsFoundByItsCodeAndNoOtherCodeIs) {
  std::size_t found = 0;
  for (uint32_t code = 0; code < 0x300; ++code) {
    const EvdevKey* key = FindEvdevKey(code);
    if (key == nullptr) continue;
    ++found;
    EXPECT_EQ(key->evdevCode, code);
    EXPECT_NE(key->scanCode, 0);
  }
  EXPECT_EQ(found, EvdevKeyTable.size());
}

}  // namespace
}  // namespace platform
