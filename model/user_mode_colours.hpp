// A profile's per-key colours and painting tools, loaded from the current user lighting mode of
// its user lighting file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/command_numbers.hpp"
#include "model/key_color_table.hpp"
#include "store/user_lighting_file.hpp"

namespace model {

struct UserModeColours {
  int mode = 0;  // the user mode as the file records it
  store::UserModeTools tools;
  // By LED, for the LEDs a user mode holds (the key buttons' and Fn's): the colour and the
  // base-colour flag; the other LEDs are not the user mode's.
  std::array<uint32_t, device::kLedCount> colours{};
  std::array<bool, device::kLedCount> followsBase{};
};

// The lights a user mode colours: every key button's and Fn's.
const std::vector<int>& UserModeLeds();

// A user lighting file may name a current mode that does not exist; the first one stands for it.
int KnownUserMode(int mode);

// Reads a user mode of the profile's file (any thread).
UserModeColours ReadUserModeColours(int profile, int mode);
// Puts the user mode's colours into the profile's table; the LEDs it does not hold keep theirs.
void PutUserModeColours(const UserModeColours& colours, int profile, KeyColorTable& table);

// A profile's ten user modes, as the lighting panel shows them: their names, and the one the file
// records as current (one it lacks: the first) with its colours and tools.
struct ProfileUserModes {
  int profile = 0;
  std::array<std::string, store::kUserModeCount> names;
  UserModeColours current;
};
ProfileUserModes ReadProfileUserModes(int profile);

}  // namespace model
