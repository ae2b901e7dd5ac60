/*
 * Follows a keyboard event until it becomes a single-key assignment. Linux events are turned into
 * key messages, CaptureKeyEvent decides whether a message is passed on and which key it captures,
 * and SingleKeyAssignment makes a kind and value from the captured key or the chosen mouse entry.
 * The last test ties the order of the mouse list to the pick indices.
 */
#include "model/key_capture.hpp"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "model/key_assignment.hpp"
#include "model/mouse_list.hpp"
#include "model/pick_list.hpp"

namespace model {
namespace {

using platform::KeyMessage;

// The message of a Linux key event; the test fails for an event the system does not deliver.
KeyMessage Event(uint32_t evdev, bool pressed = true, bool autoRepeat = false) {
  const auto message = platform::KeyMessageFromEvdev(evdev, pressed, autoRepeat);
  EXPECT_TRUE(message) << evdev;
  // EXPECT_TRUE does not stop the test, so an empty message stands in here; reading an empty
  // optional directly would be undefined.
  return message.value_or(KeyMessage{});
}

// An ordinary key is captured by its first press and only with the keyboard box checked; its
// repeats and releases capture nothing but are still not passed on. Media keys are passed on and
// capture nothing. The Windows key is captured even with the mouse box checked, and on a release
// or repeat as well.
TEST(KeyCaptureTest, EventsCaptureTheirKeyOrPassToTheSystem) {
  struct Case {
    const char* what;
    KeyMessage message;
    bool keyboardBox;
    KeyCapture capture;
  };
  // Two messages are written out by hand. In 0x00470001 the scan code 0x47 sits above a repeat
  // count of 1 and the extended bit is clear, which makes virtual key 0x24 keypad 7 and not Home.
  const Case cases[] = {
      {"A pressed", Event(KEY_A), true, {false, 0x01E}},
      {"A repeated", Event(KEY_A, true, true), true, {false, kNoKey}},
      {"A released", Event(KEY_A, false), true, {false, kNoKey}},
      {"A with the mouse box checked", Event(KEY_A), false, {false, kNoKey}},
      {"Enter", Event(KEY_ENTER), true, {false, 0x01C}},
      {"Escape", Event(KEY_ESC), true, {false, 0x001}},
      {"right Alt", Event(KEY_RIGHTALT), true, {false, 0x138}},
      {"Print Screen from its release", Event(KEY_SYSRQ, false), true, {false, 0x137}},
      {"keypad 7 with Num Lock off", {0x24, 0x00470001}, true, {false, 0x047}},
      {"Mute", Event(KEY_MUTE), true, {true, kNoKey}},
      {"Volume Up released", Event(KEY_VOLUMEUP, false), true, {true, kNoKey}},
      {"Media Player", Event(KEY_MEDIA), true, {true, kNoKey}},
      {"no key at all", {0, 0x00000001}, true, {true, kNoKey}},
      {"Windows with the mouse box checked", Event(KEY_LEFTMETA), false, {false, 0x15B}},
      {"Windows released", Event(KEY_LEFTMETA, false), true, {false, 0x15B}},
      {"right Windows repeated", Event(KEY_RIGHTMETA, true, true), true, {false, 0x15C}},
      {"Menu with the mouse box checked", Event(KEY_COMPOSE), false, {false, 0x15D}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyCapture capture = CaptureKeyEvent(c.message, c.keyboardBox);
    EXPECT_EQ(capture.passOn, c.capture.passOn);
    EXPECT_EQ(capture.captured, c.capture.captured);
  }
}

// A key held down auto-repeats; Print Screen's press never arrives. Either way one stroke gives
// one capture.
TEST(KeyCaptureTest, AKeyStrokeIsCapturedOnce) {
  for (uint32_t evdev : {KEY_B, KEY_SYSRQ}) {
    SCOPED_TRACE(evdev);
    std::vector<KeyCode> captured;
    const auto stroke = [&](bool pressed, bool autoRepeat) {
      const auto message = platform::KeyMessageFromEvdev(evdev, pressed, autoRepeat);
      // An event without a message is skipped and not failed, because Print Screen's press is
      // expected to give none.
      if (!message) return;
      const KeyCapture capture = CaptureKeyEvent(*message, true);
      EXPECT_FALSE(capture.passOn);
      if (capture.captured != kNoKey) captured.push_back(capture.captured);
    };
    stroke(true, false);
    // The releases inside the loop carry the auto-repeat flag and must not capture. Otherwise
    // Print Screen, which is captured from its release, would be counted six times: five here and
    // once at the end.
    for (int i = 0; i < 5; ++i) {
      stroke(false, true);  // some systems report auto-repeat as release and press pairs
      stroke(true, true);
    }
    stroke(false, false);
    EXPECT_EQ(captured.size(), 1u);
  }
}

// The box selects the source: checked, the captured key counts and the mouse entry is ignored;
// unchecked, it is the other way round. A missing key or a mouse entry past the list gives the
// default.
TEST(KeyCaptureTest, TheSingleKeyPageStandsForTheCapturedKeyOrTheMouseFunction) {
  constexpr int kRowA = 0x01E;
  // Row 256 belongs to G1, whose own code is 0x200, so capturing A there is a real assignment,
  // while capturing A for row 0x1E means its default.
  constexpr int kRowG1 = 256;
  struct Case {
    const char* what;
    int targetRow;
    bool keyboardBox;
    KeyCode captured;
    int mouseEntry;
    SingleKeyChoice choice;
  };
  const Case cases[] = {
      {"another key", kRowA, true, 0x030, 0, {kKindKey, 0x030}},
      {"the key itself is its default", kRowA, true, 0x01E, 0, {kKindDefault, 0}},
      {"nothing captured", kRowA, true, kNoKey, 0, {kKindDefault, 0}},
      {"a G key given A", kRowG1, true, 0x01E, 0, {kKindKey, 0x01E}},
      {"the right mouse button", kRowA, false, 0x01E, 1, {kKindKey, kKeyMouseRight}},
      {"the Windows key shown, the mouse box checked",
       kRowA,
       false,
       kKeyWin,
       4,
       {kKindKey, kKeyRollDown}},
      {"a mouse entry beyond the list", kRowA, false, kNoKey, 5, {kKindDefault, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SingleKeyAssignment(c.targetRow, c.keyboardBox, c.captured, c.mouseEntry), c.choice);
  }
}

// The mouse list shows the mouse functions in the order of their pick indices 108 to 112.
TEST(KeyCaptureTest, TheMouseListFollowsTheMousePickIndices) {
  constexpr int kFirstMousePick = 108;
  for (int entry = 0; entry < kMouseListSize; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(KeyCodeToPick(MouseListKeyAt(entry)), kFirstMousePick + entry);
    // The lookup must also work backwards, so that a stored mouse key leads to its own list entry.
    EXPECT_EQ(MouseListEntryOf(MouseListKeyAt(entry)), entry);
  }
  EXPECT_EQ(MouseListKeyAt(-1), kNoKey);
  EXPECT_EQ(MouseListEntryOf(0x01E), -1);
}

}  // namespace
}  // namespace model
