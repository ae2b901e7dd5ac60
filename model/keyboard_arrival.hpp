// What the program takes from a keyboard that arrives before the window shows it: its
// configuration, its lighting, and the user lighting modes of its active profile. Read apart from
// the window (on the device-change worker, while the window makes itself), then taken in by the
// window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "device/command_set.hpp"
#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "model/user_mode_colours.hpp"
#include "store/user_lighting_file.hpp"

namespace model {

// A profile's user lighting modes, as the lighting panel shows them after an attach.
struct AttachedUserModes {
  int profile = 0;
  std::array<std::string, store::kUserModeCount> names;
  UserModeColours current;  // the mode the file records as current (one it lacks: the first)
};

struct KeyboardArrival {
  std::optional<std::vector<uint8_t>> configuration;  // as ReadConfigurationBytes gives it
  LightingRead lighting;
  // Where the keyboard offers the per-key colour mode and its active profile is known.
  std::optional<AttachedUserModes> userModes;
};

// Reads it all (any thread). The keyboard's commands are one exchange, so no other command comes
// between them; the user lighting files are read after it.
KeyboardArrival ReadKeyboardArrival(device::CommandSet& commands, const KeyboardFacts& facts,
                                    int languageIndex);

}  // namespace model
