/*
 * Looks an evdev code up in the key table and packs the event into a virtual key and message
 * parameter, or gives nothing when the event has no message.
 */
#include "platform/key_message.hpp"

#include "platform/evdev_key_table.hpp"

namespace platform {

std::optional<KeyMessage> KeyMessageFromEvdev(uint32_t evdevCode, bool pressed, bool autoRepeat) {
  const EvdevKey* key = FindEvdevKey(evdevCode);
  if (key == nullptr) return std::nullopt;
  if (!pressed && autoRepeat) return std::nullopt;
  if (pressed && key->releaseOnly) return std::nullopt;
  const KeyTransition transition = !pressed     ? KeyTransition::Release
                                   : autoRepeat ? KeyTransition::Repeat
                                                : KeyTransition::Press;
  return KeyMessage{key->virtualKey, KeyMessageParam(key->scanCode, key->extended, transition)};
}

std::optional<KeyMessage> KeyMessageFromNativeScanCode(uint32_t nativeScanCode, bool pressed,
                                                       bool autoRepeat) {
  // A smaller number would wrap in the unsigned subtraction below. Native code 38, for example,
  // becomes evdev code 30.
  if (nativeScanCode < kNativeScanCodeOffset) return std::nullopt;
  return KeyMessageFromEvdev(nativeScanCode - kNativeScanCodeOffset, pressed, autoRepeat);
}

}  // namespace platform
