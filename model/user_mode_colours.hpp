// A profile's per-key colours and painting tools, loaded from the current user lighting mode of
// its user lighting file.
#pragma once

#include <array>

#include "device/command_numbers.hpp"
#include "model/key_color_table.hpp"
#include "store/user_lighting_file.hpp"

namespace model {

struct UserModeColours {
  int mode = 0;  // the current user mode as the file records it
  store::UserModeTools tools;
  // The base-colour flags by LED; set for the LEDs loaded (the key buttons' and Fn's).
  std::array<bool, device::kLedCount> followsBase{};
};

// Reads the current user mode of the profile's file; puts the colour of each key button's LED and
// of Fn's LED into the profile's table and their flags into the result, with the mode's tools.
UserModeColours LoadUserModeColours(int profile, KeyColorTable& table);

// The same for a chosen user mode (the user picked it; the file's current mode is not changed).
UserModeColours LoadUserModeColours(int profile, int mode, KeyColorTable& table);

}  // namespace model
