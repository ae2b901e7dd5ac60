// The key behind a keyboard or mouse message, for key capture and macro recording.
#pragma once

#include <cstdint>

#include "model/key_code.hpp"
#include "model/mouse_message.hpp"

namespace model {

// The key of the first row, in row order, that produces the virtual key (see VirtualKeyTable);
// 0 for none.
KeyCode KeyCodeFromVirtualKey(uint32_t vk);

// The key of a keyboard message or low-level keyboard event: vk is the virtual key, lParam the
// message parameter with the scan code in bits 16 to 23 and the extended-key flag in bit 24.
// The scan code decides whenever it agrees with the virtual key; Right Shift is always 0x036.
KeyCode KeyCodeFromKeyMessage(uint32_t vk, uint32_t lParam);

// The mouse button of a button-down or button-up message; 0 for every other message.
KeyCode KeyCodeFromMouseMessage(uint32_t message);

// True for the three button-up messages only.
bool IsButtonRelease(uint32_t message);

}  // namespace model
