/*
 * Checks how Windows key and mouse messages become key codes. A key case combines a virtual key
 * with a parameter built by Param, while a mouse case needs only the message number and also asks
 * whether it is a release.
 */
#include "model/key_messages.hpp"

#include <gtest/gtest.h>

namespace model {
namespace {

// Bit 24 marks an extended key. A release has bits 30 and 31 set, for a key that was down and is
// now going up.
constexpr uint32_t kExtended = 1u << 24;
constexpr uint32_t kKeyUpBits = (1u << 30) | (1u << 31);

// A key message parameter carrying a scan code and a repeat count of 1.
constexpr uint32_t Param(uint32_t scan, uint32_t flags = 0) {
  // Param(0x47, kExtended) gives 0x01470001.
  return (scan << 16) | flags | 1;
}

// The scan code separates keys that share a virtual key: 0x24 is keypad 7 without the extended bit
// and Home with it. With a scan code of 0 the virtual key decides alone, so 0x10 gives left Shift.
// If the two name different keys the virtual key wins: 0x41 with scan code 0x30 gives 0x01E.
TEST(KeyMessagesTest, KeyMessagesGiveTheKeyTheScanCodeAndVirtualKeyAgreeOn) {
  struct Case {
    const char* what;
    uint32_t vk;
    uint32_t lParam;
    KeyCode code;
  };
  const Case cases[] = {
      {"keypad 7, Num Lock off", 0x24, Param(0x47), 0x047},
      {"Home", 0x24, Param(0x47, kExtended), 0x147},
      {"keypad 7, Num Lock on", 0x67, Param(0x47), 0x047},
      {"keypad 5, Num Lock off", 0x0C, Param(0x4C), 0x04C},
      {"keypad 0, Num Lock off", 0x2D, Param(0x52), 0x052},
      {"Insert", 0x2D, Param(0x52, kExtended), 0x152},
      {"keypad 7 released", 0x24, Param(0x47, kKeyUpBits), 0x047},
      {"Right Shift as VK_SHIFT", 0x10, Param(0x36), 0x036},
      {"Right Shift as VK_RSHIFT", 0xA1, Param(0x36), 0x036},
      {"Right Shift as VK_LSHIFT", 0xA0, Param(0x36), 0x036},
      {"Right Shift with no virtual key", 0xFF, Param(0x36), 0x036},
      {"left Shift", 0x10, Param(0x2A), 0x02A},
      {"VK_SHIFT, scan 0", 0x10, Param(0), 0x02A},
      {"VK_RETURN, scan 0", 0x0D, Param(0), 0x01C},
      {"VK_SNAPSHOT, scan 0", 0x2C, Param(0), 0x137},
      {"'A', scan 0", 0x41, Param(0), 0x01E},
      {"mouse button, scan 0", 0x01, Param(0), kNoKey},
      {"high bits of vk ignored", 0x110, Param(0), 0x02A},
      {"right Ctrl as VK_CONTROL", 0x11, Param(0x1D, kExtended), 0x11D},
      {"right Alt as VK_MENU", 0x12, Param(0x38, kExtended), 0x138},
      {"left Ctrl as VK_LCONTROL", 0xA2, Param(0x1D), 0x01D},
      {"Num Enter", 0x0D, Param(0x1C, kExtended), 0x11C},
      {"Print Screen", 0x2C, Param(0x37, kExtended), 0x137},
      {"no virtual key: scan code", 0xFF, Param(0x70), 0x070},
      {"virtual key wins a disagreement", 0x41, Param(0x30), 0x01E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeyCodeFromKeyMessage(c.vk, c.lParam), c.code);
  }
}

TEST(KeyMessagesTest, MouseMessagesGiveButtonsAndReleases) {
  struct Case {
    uint32_t message;
    KeyCode code;
    bool release;
  };
  // Moves, double clicks and the wheel give no key and do not count as releases.
  const Case cases[] = {
      {kWmLButtonDown, kKeyMouseLeft, false},
      {kWmLButtonUp, kKeyMouseLeft, true},
      {kWmRButtonDown, kKeyMouseRight, false},
      {kWmRButtonUp, kKeyMouseRight, true},
      {kWmMButtonDown, kKeyMouseMiddle, false},
      {kWmMButtonUp, kKeyMouseMiddle, true},
      {kWmMouseMove, kNoKey, false},
      {kWmNcMouseMove, kNoKey, false},
      {0x0203, kNoKey, false},  // double click
      {0x020A, kNoKey, false},  // wheel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(KeyCodeFromMouseMessage(c.message), c.code);
    EXPECT_EQ(IsButtonRelease(c.message), c.release);
  }
}

}  // namespace
}  // namespace model
