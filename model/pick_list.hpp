// The key pick list of the assignment dialog and the macro editor: entries 0 to 106 in the order
// of the key table's PickIndex column.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/key_code.hpp"
#include "model/key_table.hpp"

namespace model {

inline constexpr int kPickListSize = 107;

// The code of the first row, from row 0, with the given pick index; 0 when there is none. The
// mouse buttons and the wheel (108 to 112) are found too.
KeyCode PickToKeyCode(int pick);

// The pick index of the code's row as stored: 0 to 106 for an entry of the list, 108 to 112 for
// the mouse, kNoPick for every other key. A value outside 0 to 106 selects nothing in a list.
uint16_t KeyCodeToPick(KeyCode code);

// The display-name key of the row PickToKeyCode finds; empty when none or the row has no name.
std::string_view PickNameKey(int pick);

}  // namespace model
