/*
 * Turns presses and releases into messages by native scan code instead of Qt's key value, and
 * gives nothing for other event types.
 */
#include "platform/qt/key_event_message.hpp"

#include <QKeyEvent>

namespace platform {

std::optional<KeyMessage> KeyMessageOfEvent(const QKeyEvent& event) {
  const bool pressed = event.type() == QEvent::KeyPress;
  if (!pressed && event.type() != QEvent::KeyRelease) return std::nullopt;
  return KeyMessageFromNativeScanCode(event.nativeScanCode(), pressed, event.isAutoRepeat());
}

}  // namespace platform
