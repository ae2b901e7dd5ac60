// Qt's key events in the form key capture and macro recording read them.
#pragma once

#include <optional>

#include "platform/key_message.hpp"

class QKeyEvent;

namespace platform {

// The message of a key press or release; none for other events and for keys the program does not
// know (see KeyMessageFromEvdev), which the window leaves to the system.
std::optional<KeyMessage> KeyMessageOfEvent(const QKeyEvent& event);

}  // namespace platform
