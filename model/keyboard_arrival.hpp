// What the program takes from a keyboard that arrives before the window shows it: its
// configuration, its lighting, and the user lighting modes of its active profile. Read apart from
// the window (on the device-change worker, while the window makes itself), then taken in by the
// window.
#pragma once

#include <optional>
#include <vector>

#include "device/command_set.hpp"
#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "model/user_mode_colours.hpp"

namespace model {

struct KeyboardArrival {
  std::optional<std::vector<uint8_t>> configuration;  // as ReadConfigurationBytes gives it
  LightingRead lighting;
  // Where the keyboard offers the per-key colour mode and its active profile is known.
  std::optional<ProfileUserModes> userModes;
};

// Reads it all (any thread). The keyboard's commands are one exchange, so no other command comes
// between them; the user lighting files are read after it.
KeyboardArrival ReadKeyboardArrival(device::CommandSet& commands, const KeyboardFacts& facts,
                                    int languageIndex);

}  // namespace model
