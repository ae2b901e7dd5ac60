// Key capture on the assignment dialog's single-key page: what one key event does while the page
// is shown, and the assignment the page stands for when the dialog applies.
#pragma once

#include <cstdint>
#include <optional>

#include "model/key_code.hpp"
#include "platform/key_message.hpp"

namespace model {

struct KeyCapture {
  bool passOn = false;        // the event goes to the system untouched; otherwise it is swallowed
  KeyCode captured = kNoKey;  // the key the page now shows; 0 when the event captures nothing
};

// A key's first press is captured when the keyboard box is checked; repeats and releases are
// swallowed. Print Screen arrives as a release only and is captured from it. Media keys and keys
// the program does not know reach the system. The Windows and Menu keys are captured on every
// event, whichever box is checked, so the desktop never acts on them.
KeyCapture CaptureKeyEvent(const platform::KeyMessage& message, bool keyboardBoxChecked);

// The assignment written for the single-key page: the captured key with the keyboard box
// checked, the mouse-list entry's function with the mouse box. A key given itself, and no key,
// is the default (kind 0, value 0).
struct SingleKeyChoice {
  uint16_t kind = 0;
  uint32_t value = 0;

  friend bool operator==(const SingleKeyChoice&, const SingleKeyChoice&) = default;
};
SingleKeyChoice SingleKeyAssignment(int targetRow, bool keyboardBoxChecked, KeyCode captured,
                                    int mouseEntry);

}  // namespace model
