// The evdev key table checked against the key table: every key a Linux keyboard reports comes out
// of the keyboard-message lookup as the program's own code for it, and the keyboard view's keys
// can all be captured.
#include "platform/evdev_key_table.hpp"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "model/device_usage.hpp"
#include "model/key_capture.hpp"
#include "model/key_messages.hpp"
#include "model/key_positions.hpp"
#include "model/key_table.hpp"
#include "platform/key_message.hpp"

namespace model {
namespace {

using platform::EvdevKey;
using platform::EvdevKeyTable;
using platform::KeyTransition;

KeyCode OwnCode(const EvdevKey& key) {
  return static_cast<KeyCode>(key.scanCode | (key.extended ? 0x100 : 0));
}

platform::KeyMessage Message(const EvdevKey& key, KeyTransition transition) {
  return {key.virtualKey, platform::KeyMessageParam(key.scanCode, key.extended, transition)};
}

TEST(EvdevKeyTableTest, EveryKeyMapsBackToItsOwnCodeOnEveryTransition) {
  for (const EvdevKey& key : EvdevKeyTable) {
    SCOPED_TRACE(key.evdevCode);
    EXPECT_FALSE(KeyRowOf(OwnCode(key)).DefaultName.empty()) << "a key of the key table";
    for (KeyTransition t : {KeyTransition::Press, KeyTransition::Repeat, KeyTransition::Release}) {
      const platform::KeyMessage m = Message(key, t);
      EXPECT_EQ(KeyCodeFromKeyMessage(m.virtualKey, m.lParam), OwnCode(key));
    }
  }
}

// Each key of the keyboard view is captured as its own code by exactly one key.
TEST(EvdevKeyTableTest, EveryKeyOfTheKeyboardViewIsCapturedAsItsOwnCode) {
  for (const KeyPosition& position : KeyPositionTable) {
    SCOPED_TRACE(position.ControlId);
    int captures = 0;
    for (const EvdevKey& key : EvdevKeyTable) {
      // A key's first event: its press, or the release of a key delivered by its release alone.
      auto first = platform::KeyMessageFromEvdev(key.evdevCode, true, false);
      if (!first) first = platform::KeyMessageFromEvdev(key.evdevCode, false, false);
      ASSERT_TRUE(first);
      if (CaptureKeyEvent(*first, true).captured == position.Code) ++captures;
    }
    EXPECT_EQ(captures, 1);
  }
}

// The HID usage each key is reported with by a USB keyboard (keyboard page 7, consumer page 12),
// by its evdev code as Linux names it: the key table must find the same key from that usage.
struct UsageOfKey {
  uint32_t evdev;
  uint16_t page;
  uint16_t usage;
};

// clang-format off
constexpr UsageOfKey kUsages[] = {
    {KEY_ESC, 7, 0x29}, {KEY_1, 7, 0x1E}, {KEY_2, 7, 0x1F}, {KEY_3, 7, 0x20}, {KEY_4, 7, 0x21},
    {KEY_5, 7, 0x22}, {KEY_6, 7, 0x23}, {KEY_7, 7, 0x24}, {KEY_8, 7, 0x25}, {KEY_9, 7, 0x26},
    {KEY_0, 7, 0x27}, {KEY_MINUS, 7, 0x2D}, {KEY_EQUAL, 7, 0x2E}, {KEY_BACKSPACE, 7, 0x2A},
    {KEY_TAB, 7, 0x2B}, {KEY_Q, 7, 0x14}, {KEY_W, 7, 0x1A}, {KEY_E, 7, 0x08}, {KEY_R, 7, 0x15},
    {KEY_T, 7, 0x17}, {KEY_Y, 7, 0x1C}, {KEY_U, 7, 0x18}, {KEY_I, 7, 0x0C}, {KEY_O, 7, 0x12},
    {KEY_P, 7, 0x13}, {KEY_LEFTBRACE, 7, 0x2F}, {KEY_RIGHTBRACE, 7, 0x30}, {KEY_ENTER, 7, 0x28},
    {KEY_LEFTCTRL, 7, 0xE0}, {KEY_A, 7, 0x04}, {KEY_S, 7, 0x16}, {KEY_D, 7, 0x07},
    {KEY_F, 7, 0x09}, {KEY_G, 7, 0x0A}, {KEY_H, 7, 0x0B}, {KEY_J, 7, 0x0D}, {KEY_K, 7, 0x0E},
    {KEY_L, 7, 0x0F}, {KEY_SEMICOLON, 7, 0x33}, {KEY_APOSTROPHE, 7, 0x34}, {KEY_GRAVE, 7, 0x35},
    {KEY_LEFTSHIFT, 7, 0xE1}, {KEY_BACKSLASH, 7, 0x31}, {KEY_Z, 7, 0x1D}, {KEY_X, 7, 0x1B},
    {KEY_C, 7, 0x06}, {KEY_V, 7, 0x19}, {KEY_B, 7, 0x05}, {KEY_N, 7, 0x11}, {KEY_M, 7, 0x10},
    {KEY_COMMA, 7, 0x36}, {KEY_DOT, 7, 0x37}, {KEY_SLASH, 7, 0x38}, {KEY_RIGHTSHIFT, 7, 0xE5},
    {KEY_KPASTERISK, 7, 0x55}, {KEY_LEFTALT, 7, 0xE2}, {KEY_SPACE, 7, 0x2C},
    {KEY_CAPSLOCK, 7, 0x39}, {KEY_F1, 7, 0x3A}, {KEY_F2, 7, 0x3B}, {KEY_F3, 7, 0x3C},
    {KEY_F4, 7, 0x3D}, {KEY_F5, 7, 0x3E}, {KEY_F6, 7, 0x3F}, {KEY_F7, 7, 0x40},
    {KEY_F8, 7, 0x41}, {KEY_F9, 7, 0x42}, {KEY_F10, 7, 0x43}, {KEY_NUMLOCK, 7, 0x53},
    {KEY_SCROLLLOCK, 7, 0x47}, {KEY_KP7, 7, 0x5F}, {KEY_KP8, 7, 0x60}, {KEY_KP9, 7, 0x61},
    {KEY_KPMINUS, 7, 0x56}, {KEY_KP4, 7, 0x5C}, {KEY_KP5, 7, 0x5D}, {KEY_KP6, 7, 0x5E},
    {KEY_KPPLUS, 7, 0x57}, {KEY_KP1, 7, 0x59}, {KEY_KP2, 7, 0x5A}, {KEY_KP3, 7, 0x5B},
    {KEY_KP0, 7, 0x62}, {KEY_KPDOT, 7, 0x63}, {KEY_102ND, 7, 0x64}, {KEY_F11, 7, 0x44},
    {KEY_F12, 7, 0x45}, {KEY_RO, 7, 0x87}, {KEY_HENKAN, 7, 0x8A},
    {KEY_KATAKANAHIRAGANA, 7, 0x88}, {KEY_MUHENKAN, 7, 0x8B}, {KEY_KPENTER, 7, 0x58},
    {KEY_RIGHTCTRL, 7, 0xE4}, {KEY_KPSLASH, 7, 0x54}, {KEY_SYSRQ, 7, 0x46},
    {KEY_RIGHTALT, 7, 0xE6}, {KEY_HOME, 7, 0x4A}, {KEY_UP, 7, 0x52}, {KEY_PAGEUP, 7, 0x4B},
    {KEY_LEFT, 7, 0x50}, {KEY_RIGHT, 7, 0x4F}, {KEY_END, 7, 0x4D}, {KEY_DOWN, 7, 0x51},
    {KEY_PAGEDOWN, 7, 0x4E}, {KEY_INSERT, 7, 0x49}, {KEY_DELETE, 7, 0x4C}, {KEY_PAUSE, 7, 0x48},
    {KEY_KPCOMMA, 7, 0x85}, {KEY_HANGEUL, 7, 0x90}, {KEY_HANJA, 7, 0x91}, {KEY_YEN, 7, 0x89},
    {KEY_LEFTMETA, 7, 0xE3}, {KEY_RIGHTMETA, 7, 0xE7}, {KEY_COMPOSE, 7, 0x65},
    {KEY_MUTE, 12, 0x0E2}, {KEY_VOLUMEDOWN, 12, 0x0EA}, {KEY_VOLUMEUP, 12, 0x0E9},
    {KEY_STOP, 12, 0x226}, {KEY_CALC, 12, 0x192}, {KEY_FILE, 12, 0x194}, {KEY_MAIL, 12, 0x18A},
    {KEY_BOOKMARKS, 12, 0x22A}, {KEY_COMPUTER, 12, 0x194}, {KEY_BACK, 12, 0x224},
    {KEY_FORWARD, 12, 0x225}, {KEY_NEXTSONG, 12, 0x0B5}, {KEY_PLAYPAUSE, 12, 0x0CD},
    {KEY_PREVIOUSSONG, 12, 0x0B6}, {KEY_STOPCD, 12, 0x0B7}, {KEY_CONFIG, 12, 0x183},
    {KEY_HOMEPAGE, 12, 0x223}, {KEY_REFRESH, 12, 0x227}, {KEY_SEARCH, 12, 0x221},
    {KEY_MEDIA, 12, 0x183},
};
// clang-format on

TEST(EvdevKeyTableTest, EveryKeyIsTheKeyOfItsHidUsage) {
  std::size_t checked = 0;
  for (const UsageOfKey& u : kUsages) {
    SCOPED_TRACE(u.evdev);
    const EvdevKey* key = platform::FindEvdevKey(u.evdev);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(OwnCode(*key), UsageToKeyCode({u.page, u.usage}));
    ++checked;
  }
  // F13 is the one key the keyboard lacks, so the key table gives it no usage: its set-1 code.
  ASSERT_NE(platform::FindEvdevKey(KEY_F13), nullptr);
  EXPECT_EQ(OwnCode(*platform::FindEvdevKey(KEY_F13)), 0x064);
  EXPECT_EQ(checked + 1, EvdevKeyTable.size());
}

}  // namespace
}  // namespace model
