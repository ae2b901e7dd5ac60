// The text form's lighting section between zelvorctl and the keyboard: the three profiles'
// lighting settings read for export, and written on import as the lighting panel writes them.
#pragma once

#include <optional>
#include <string>

#include "device/command_set.hpp"
#include "model/configuration_text.hpp"

namespace zelvorctl {

// The keyboard's lighting settings of every profile; none when it does not give them.
std::optional<model::ConfigurationLighting> ReadKeyboardLighting(device::CommandSet& commands);

// Why the keyboard cannot take the section (a mode it does not offer or the program does not
// set), as "lighting.2.mode: ..."; empty when it can.
std::string LightingProblem(const model::ConfigurationLighting& lighting,
                            device::CommandSet& commands);

// Writes each value given, profile by profile, in the lighting panel's order; the exit code.
int WriteKeyboardLighting(const model::ConfigurationLighting& lighting,
                          device::CommandSet& commands);

}  // namespace zelvorctl
