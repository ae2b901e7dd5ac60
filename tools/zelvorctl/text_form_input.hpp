// Configuration texts given to zelvorctl, and the one line that refuses a bad one: the file, where
// in it, and what is wrong. Nothing is written anywhere for a refused text.
#pragma once

#include <optional>
#include <string>

#include "model/configuration_text.hpp"
#include "model/keyboard_facts.hpp"

namespace zelvorctl {

// The configuration in the file ("-": standard input), its model always there; nothing after the
// refusal was printed.
std::optional<model::TextFormReading> ReadTextInput(const std::string& source);

// Prints "zelvorctl: SOURCE: WHERE: WHAT"; returns kExitUsage.
int RefuseInput(const std::string& source, const model::TextFormError& error);

// Why the keyboard cannot hold the model's macros even without their names; empty when it can.
std::string CapacityProblem(const model::Model& model, const model::KeyboardFacts& facts);

}  // namespace zelvorctl
