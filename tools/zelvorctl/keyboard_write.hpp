// What zelvorctl's commands that write whole configurations share with the program's restore:
// the facts read at arrival, and what an apply that did not go through says.
#pragma once

#include "display_names.hpp"
#include "model/apply.hpp"
#include "model/keyboard_facts.hpp"

namespace zelvorctl {

// What the program learns at each arrival: without the keyboard's default matrix its key
// matrices cannot be read or written correctly, and without its information block its macro
// capacity is unknown. False after saying which could not be read.
bool ReadFacts(device::CommandSet& commands, model::KeyboardFacts& facts);

// Says why an apply wrote nothing or not everything, where no notice of the program says it.
void PrintApplyFailure(const model::ApplyOutcome& outcome);

// A notice of the program ("EXTRA_MACRO_TOO_LONG", ...) in the user's language.
void PrintNotice(const model::Notice& notice, const DisplayNames& names);

}  // namespace zelvorctl
