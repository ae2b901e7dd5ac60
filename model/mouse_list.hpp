// The mouse list of the assignment dialog's single-key page: the mouse functions a key can be
// given, in list order.
#pragma once

#include <array>

#include "model/key_code.hpp"

namespace model {

inline constexpr int kMouseListSize = 5;
inline constexpr std::array<KeyCode, kMouseListSize> kMouseListKeys = {
    kKeyMouseLeft, kKeyMouseRight, kKeyMouseMiddle, kKeyRollUp, kKeyRollDown,
};

// The function of a list entry; 0 for an index outside the list.
constexpr KeyCode MouseListKeyAt(int entry) {
  return entry >= 0 && entry < kMouseListSize ? kMouseListKeys[entry] : kNoKey;
}

// The list entry of a mouse function; -1 for any other key.
constexpr int MouseListEntryOf(KeyCode code) {
  for (int entry = 0; entry < kMouseListSize; ++entry) {
    if (kMouseListKeys[entry] == code) return entry;
  }
  return -1;
}

constexpr bool EveryEntryFindsItself() {
  for (int entry = 0; entry < kMouseListSize; ++entry) {
    if (MouseListEntryOf(MouseListKeyAt(entry)) != entry) return false;
  }
  return true;
}
static_assert(EveryEntryFindsItself());

}  // namespace model
