// A key event in the form key capture and macro recording read it: the virtual key and message
// parameter of a Windows keyboard message, made from a Linux key event.
//
// The message parameter: bits 0 to 15 the repeat count (always 1 here), bits 16 to 23 the set-1
// scan code, bit 24 the extended-key flag (the E0 prefix), bit 30 set when the key was already
// down, bit 31 set when it is going up.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct KeyMessage {
  uint32_t virtualKey = 0;
  uint32_t lParam = 0;

  friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

inline constexpr uint32_t kKeyRepeatCountOne = 1;
inline constexpr int kKeyScanCodeShift = 16;
inline constexpr uint32_t kKeyExtendedBit = 1u << 24;
inline constexpr uint32_t kKeyPreviousStateBit = 1u << 30;
inline constexpr uint32_t kKeyTransitionBit = 1u << 31;

// Bits 16 to 24 of a message parameter: the scan code with the extended flag as 0x100, which is
// how the program's key codes write a key.
constexpr uint16_t ScanKeyOfParam(uint32_t lParam) {
  return static_cast<uint16_t>((lParam >> kKeyScanCodeShift) & 0x1FF);
}

constexpr bool IsKeyRelease(uint32_t lParam) {
  return (lParam & kKeyTransitionBit) != 0;
}

// Going down for the first time: neither going up nor down already.
constexpr bool IsFirstKeyPress(uint32_t lParam) {
  return (lParam & (kKeyTransitionBit | kKeyPreviousStateBit)) == 0;
}

// Going down again while held: an auto-repeat.
constexpr bool IsKeyAutoRepeat(uint32_t lParam) {
  return !IsKeyRelease(lParam) && (lParam & kKeyPreviousStateBit) != 0;
}

enum class KeyTransition { Press, Repeat, Release };

// The message parameter of a key with the given set-1 scan code.
constexpr uint32_t KeyMessageParam(uint8_t scanCode, bool extended, KeyTransition transition) {
  uint32_t lParam = kKeyRepeatCountOne | (uint32_t{scanCode} << kKeyScanCodeShift);
  if (extended) lParam |= kKeyExtendedBit;
  if (transition != KeyTransition::Press) lParam |= kKeyPreviousStateBit;
  if (transition == KeyTransition::Release) lParam |= kKeyTransitionBit;
  return lParam;
}

// The message of a Linux key event. None when the key is not one the program knows, for the
// press of a key the system delivers by its release alone, and for an auto-repeated release (some
// systems report auto-repeat as release and press pairs; only the press is a repeat).
std::optional<KeyMessage> KeyMessageFromEvdev(uint32_t evdevCode, bool pressed, bool autoRepeat);

// X11 and Wayland number keys as evdev code + 8; Qt reports that number as the native scan code.
inline constexpr uint32_t kNativeScanCodeOffset = 8;

std::optional<KeyMessage> KeyMessageFromNativeScanCode(uint32_t nativeScanCode, bool pressed,
                                                       bool autoRepeat);

}  // namespace platform
