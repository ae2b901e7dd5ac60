/*
 * Edits a macro's action array in place, with the rows in use packed at the front. Inserting and
 * deleting shift the later rows and then adjust actionCount, while moving rotates a range and
 * leaves the count alone. The row is checked before anything is touched, and a rejected edit shows
 * in the return value. Inserting differs, in that an invalid row there means appending.
 */
#include "model/macro_action_list.hpp"

#include <algorithm>

#include "model/pick_list.hpp"

namespace model {
namespace {

int RowCount(const MacroRecord& macro) {
  return static_cast<int>(macro.UsedActions().size());
}

bool HasRow(const MacroRecord& macro, int row) {
  return row >= 0 && row < RowCount(macro);
}

// The pointer leads into the macro's own array, so writing through it edits the macro. Null means
// there is no such row.
MacroAction* RowAt(MacroRecord& macro, int row) {
  return HasRow(macro, row) ? &macro.actions[static_cast<std::size_t>(row)] : nullptr;
}

uint32_t RecordedDelay(uint32_t measured, bool measuredDelays) {
  return measuredDelays ? std::min(measured, kMaxMacroDelayMs) : kFixedRecordDelayMs;
}

}  // namespace

std::optional<int> InsertRecordedAction(MacroRecord& macro, int selectedRow,
                                        const MacroAction& recorded, bool measuredDelays) {
  const int count = RowCount(macro);
  if (count >= kMaxMacroActions) return std::nullopt;
  // With three rows, selecting row 0 gives position 1, and a selection of -1 gives position 3, the
  // end.
  const int at = HasRow(macro, selectedRow) ? selectedRow + 1 : count;
  MacroAction row = recorded;
  if (row.type != kActionPress && row.type != kActionRelease) row.type = kActionPress;
  row.delay = 0;
  if (at > 0) {
    MacroAction& before = macro.actions[static_cast<std::size_t>(at - 1)];
    // The former delay must be read before the next line overwrites it. With delays 100 and 30,
    // inserting after row 0 with a measured 70 leaves 70, 100, 30.
    row.delay = before.delay;
    before.delay = RecordedDelay(recorded.delay, measuredDelays);
  }
  MacroAction* const first = macro.actions.data();
  // Copying from the back keeps the overlapping rows intact while they move up one place. The
  // limit check above guarantees the free slot at index count.
  std::copy_backward(first + at, first + count, first + count + 1);
  macro.actions[static_cast<std::size_t>(at)] = row;
  macro.actionCount = static_cast<uint16_t>(count + 1);
  return at;
}

bool DeleteAction(MacroRecord& macro, int row) {
  if (!HasRow(macro, row)) return false;
  MacroAction* const first = macro.actions.data();
  // Rows move down, so a forward copy is right for the overlap. Deleting the last row copies
  // nothing.
  std::copy(first + row + 1, first + RowCount(macro), first + row);
  macro.actionCount = static_cast<uint16_t>(RowCount(macro) - 1);
  return true;
}

void ClearActions(MacroRecord& macro) {
  // The entries stay in the array and merely fall out of use.
  macro.actionCount = 0;
}

int MoveAction(MacroRecord& macro, int row, ActionMove move) {
  if (!HasRow(macro, row)) return -1;
  const int last = RowCount(macro) - 1;
  int to = row;
  switch (move) {
    case ActionMove::ToTop:
      to = 0;
      break;
    case ActionMove::Up:
      to = std::max(row - 1, 0);
      break;
    case ActionMove::Down:
      to = std::min(row + 1, last);
      break;
    case ActionMove::ToBottom:
      to = last;
      break;
  }
  MacroAction* const first = macro.actions.data();
  // Rotating keeps the other rows in order: moving row 2 of A B C D to the top gives C A B D.
  if (to < row) std::rotate(first + to, first + row, first + row + 1);
  // Moving row 1 of A B C D to the bottom gives A C D B. When the target equals the row, neither
  // rotation runs.
  if (to > row) std::rotate(first + row, first + row + 1, first + to + 1);
  return to;
}

DelayEntry EditActionDelay(MacroRecord& macro, int row, std::string_view text) {
  MacroAction* action = RowAt(macro, row);
  if (action == nullptr) return {};
  const DelayEntry entry = ParseActionDelay(text);
  if (entry.delay) action->delay = *entry.delay;
  return entry;
}

bool SetActionKeyFromPick(MacroRecord& macro, int row, int pickIndex) {
  MacroAction* action = RowAt(macro, row);
  if (action == nullptr || pickIndex < 0 || pickIndex >= kPickListSize) return false;
  // Compared as pick indexes, so a key already shown as this entry keeps its code and counts as
  // unchanged.
  if (KeyCodeToPick(action->key) == pickIndex) return false;
  action->key = PickToKeyCode(pickIndex);
  return true;
}

bool SetActionType(MacroRecord& macro, int row, int type) {
  MacroAction* action = RowAt(macro, row);
  if (action == nullptr || (type != kActionPress && type != kActionRelease)) return false;
  if (action->type == type) return false;
  action->type = static_cast<uint16_t>(type);
  return true;
}

}  // namespace model
