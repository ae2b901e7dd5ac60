// One change to the keyboard's configuration from the command line, made as the window applies
// it: under the user's exchange lock from the reading of the keyboard to the last write, the
// keyboard's configuration edited, every profile and the working profile file written, and the
// running program told to read the configuration again.
#pragma once

#include <functional>
#include <string>

#include "model/keyboard_facts.hpp"
#include "model/model.hpp"

namespace zelvorctl {

// What an edit of the configuration (given the keyboard's active profile, 0 to 2) says: empty
// when the model holds the change, else why the command line cannot be done (printed as
// "zelvorctl COMMAND: WHY", exit code 2, nothing written).
using ConfigurationEdit = std::function<std::string(model::Model&, int activeProfile)>;

// Runs the edit on the keyboard's configuration and writes the result; what `done` says is
// printed after.
int EditKeyboardConfiguration(std::string_view command, const ConfigurationEdit& edit,
                              const std::function<std::string()>& done);

}  // namespace zelvorctl
