/*
 * Translates pick indexes to key codes and names by one linear search of the key table; the
 * reverse reads the code's row directly.
 */
#include "model/pick_list.hpp"

#include "model/key_table.hpp"

namespace model {

namespace {

// The first row holding the pick index, or -1.
int RowOfPick(int pick) {
  // Rows outside the list share kNoPick, so searching for it would return the first such key.
  if (pick < 0 || pick >= kNoPick) return -1;
  for (int row = 0; row < kKeyTableRows; ++row) {
    if (KeyTable[row].PickIndex == pick) return row;
  }
  return -1;
}

}  // namespace

KeyCode PickToKeyCode(int pick) {
  int row = RowOfPick(pick);
  return row < 0 ? kNoKey : RowToKeyCode(row);
}

uint16_t KeyCodeToPick(KeyCode code) {
  return KeyRowOf(code).PickIndex;
}

std::string_view PickNameKey(int pick) {
  int row = RowOfPick(pick);
  return row < 0 ? std::string_view{} : KeyTable[row].NameKey;
}

}  // namespace model
