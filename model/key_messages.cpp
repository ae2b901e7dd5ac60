#include "model/key_messages.hpp"

#include "model/key_table.hpp"
#include "model/virtual_key_table.hpp"
#include "platform/key_message.hpp"

namespace model {

KeyCode KeyCodeFromVirtualKey(uint32_t vk) {
  return RowToKeyCode(VirtualKeyTable[vk & 0xFF]);
}

KeyCode KeyCodeFromKeyMessage(uint32_t vk, uint32_t lParam) {
  const uint8_t virtualKey = vk & 0xFF;
  const KeyCode fromVirtualKey = KeyCodeFromVirtualKey(virtualKey);
  const KeyCode scanKey = platform::ScanKeyOfParam(lParam);
  // Right Shift is known by its scan code, whatever virtual key comes with it.
  if (scanKey == kKeyRightShift) return kKeyRightShift;
  if (virtualKey == kNoVirtualKey) return scanKey;
  if ((scanKey & 0xFF) == 0) return fromVirtualKey;
  // The keypad gives different virtual keys with Num Lock on and off; either agrees.
  const KeyRow& scanRow = KeyRowOf(scanKey);
  if (scanRow.VirtualKey == virtualKey || scanRow.VirtualKeyNumLockOff == virtualKey) {
    return scanKey;
  }
  // A virtual key also agrees with the E0 form of its own key's scan code: VK_CONTROL with
  // Right Ctrl, VK_MENU with Right Alt.
  if ((scanKey & 0xFF) == VirtualKeyTable[virtualKey]) return scanKey;
  return fromVirtualKey;
}

KeyCode KeyCodeFromMouseMessage(uint32_t message) {
  switch (message) {
    case kWmLButtonDown:
    case kWmLButtonUp:
      return kKeyMouseLeft;
    case kWmRButtonDown:
    case kWmRButtonUp:
      return kKeyMouseRight;
    case kWmMButtonDown:
    case kWmMButtonUp:
      return kKeyMouseMiddle;
    default:
      return kNoKey;
  }
}

bool IsButtonRelease(uint32_t message) {
  return message == kWmLButtonUp || message == kWmRButtonUp || message == kWmMButtonUp;
}

}  // namespace model
