// The actions of the macro being edited, as the macro editor's action list shows them: row i is
// action i, and a row's delay is the pause after its action. Rows are addressed by index; an index
// outside the list changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/macro_edit_rules.hpp"
#include "model/macro_record.hpp"

namespace model {

// The delay every recorded action gets when measured delays are off.
inline constexpr uint32_t kFixedRecordDelayMs = 50;

// Inserts a recorded action after the selected row (at the end when none is selected) and gives
// the row's index, which becomes the selected row; none when the macro already holds 2000 actions.
// The action's delay is the pause before it, so it goes to the row before, and the new row takes
// that row's former pause: the timing around the insertion is kept. At row 0 there is no row
// before and the delay is dropped. Measured delays are capped at 40000; without them every delay
// is 50. A type other than press or release is a press.
std::optional<int> InsertRecordedAction(MacroRecord& macro, int selectedRow,
                                        const MacroAction& recorded, bool measuredDelays);

bool DeleteAction(MacroRecord& macro, int row);
void ClearActions(MacroRecord& macro);

enum class ActionMove { ToTop, Up, Down, ToBottom };

// Moves the row with its delay; gives its new index, or -1 for a row outside the list.
int MoveAction(MacroRecord& macro, int row, ActionMove move);

// A delay typed into the row's delay cell (see ParseActionDelay); the row takes it when accepted.
DelayEntry EditActionDelay(MacroRecord& macro, int row, std::string_view text);

// The key picked for the row from the key pick list (0 to 106), and press (0) or release (1)
// picked for it; true when the action changed.
bool SetActionKeyFromPick(MacroRecord& macro, int row, int pickIndex);
bool SetActionType(MacroRecord& macro, int row, int type);

}  // namespace model
