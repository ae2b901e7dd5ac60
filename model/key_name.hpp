// The display names of keys and of the key pick list's entries, from the language file.
#pragma once

#include <cstddef>
#include <string>

#include "model/key_code.hpp"

namespace model {

// What the windows' name buffers hold, terminator included.
inline constexpr std::size_t kKeyNameCapacity = 260;

// The language text of the key's name key in section "TEXT" ("#Error" when the file lacks it);
// for a key without a name key, or whose text is empty, the text "UNKNOWN_KEY" filled with the
// key code. Cut so that it and a terminator fit the capacity.
std::u16string KeyName(KeyCode code, int languageIndex, std::size_t capacity = kKeyNameCapacity);
std::u16string KeyName(KeyCode code);  // in the current language

// The language text of pick-list entry `pick`; empty when no row has that pick index or the row
// has no name key.
std::u16string PickName(int pick, int languageIndex);
std::u16string PickName(int pick);  // in the current language

}  // namespace model
