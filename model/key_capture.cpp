/*
 * Decides what a key event does on the single-key page and which assignment the page's state
 * amounts to. Neither function keeps state, so the caller holds the captured key between them.
 */
#include "model/key_capture.hpp"

#include "model/key_assignment.hpp"
#include "model/key_messages.hpp"
#include "model/media_table.hpp"
#include "model/mouse_list.hpp"
#include "model/virtual_key_table.hpp"

namespace model {
namespace {

// The keys the desktop would act on before the dialog sees them, by virtual key.
KeyCode DesktopKeyOf(uint32_t virtualKey) {
  switch (virtualKey & 0xFF) {
    case kVkLWin:
      return kKeyWin;
    case kVkRWin:
      return kKeyRightWin;
    case kVkApps:
      return kKeyApp;
    default:
      return kNoKey;
  }
}

}  // namespace

KeyCapture CaptureKeyEvent(const platform::KeyMessage& message, bool keyboardBoxChecked) {
  // Tested before the scan code is looked at, so for these three keys the virtual key alone
  // decides.
  if (const KeyCode desktopKey = DesktopKeyOf(message.virtualKey)) return {false, desktopKey};
  const KeyCode key = KeyCodeFromKeyMessage(message.virtualKey, message.lParam);
  if (key == kNoKey || IsMediaKey(key)) return {true, kNoKey};
  // Print Screen needs its own exception because its release does not count as a first press.
  const bool firstPress = platform::IsFirstKeyPress(message.lParam) || key == kKeyPrintScreen;
  return {false, keyboardBoxChecked && firstPress ? key : kNoKey};
}

SingleKeyChoice SingleKeyAssignment(int targetRow, bool keyboardBoxChecked, KeyCode captured,
                                    int mouseEntry) {
  const KeyCode key = keyboardBoxChecked ? captured : MouseListKeyAt(mouseEntry);
  // The target is a row, so the key is converted before comparing: 0x01E on target row 30 gives
  // the default. Mouse entries skip this comparison.
  if (key == kNoKey || (keyboardBoxChecked && KeyCodeToRow(key) == targetRow)) return {};
  return {kKindKey, key};
}

}  // namespace model
