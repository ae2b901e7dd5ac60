// One change to the keyboard's configuration from the command line, made as the window applies
// it: under the user's exchange lock from the reading of the keyboard to the last write, the
// keyboard's configuration edited, the keyboard and the working profile file written, and the
// running program told to read the configuration again. The edit is one entry of the ledger, and
// the profiles it touches are written.
#pragma once

#include <functional>
#include <string>

#include "model/keyboard_facts.hpp"
#include "model/ledger.hpp"
#include "model/model.hpp"

namespace zelvorctl {

// The keyboard's configuration being edited, and the profile the edit is of: the keyboard's
// active one (0 to 2) unless the edit chooses another.
struct EditedConfiguration {
  model::Model model;
  int profile = 0;
};

// What an edit says: empty when the model holds the change, else why the command line cannot be
// done (printed as "zelvorctl COMMAND: WHY", exit code 2, nothing written).
using ConfigurationEdit = std::function<std::string(EditedConfiguration&)>;

// Runs the edit on the keyboard's configuration and writes the result; what `done` says is
// printed after.
int EditKeyboardConfiguration(std::string_view command, model::EditKind kind,
                              const ConfigurationEdit& edit,
                              const std::function<std::string()>& done);

}  // namespace zelvorctl
