// What zelvorctl's keyboard-changing commands share: numbers from the command line, the
// "--profile N" option, and the end of a change (its error, or telling the running program).
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.hpp"
#include "device/command_set.hpp"

namespace zelvorctl {

// A command line's "--name value" options, each at most once, and its other words in order.
struct ParsedOptions {
  std::map<std::string, std::string, std::less<>> values;
  std::vector<std::string> words;

  std::optional<std::string> Value(std::string_view name) const;
};

// The options among `known`; nothing, after the usage error is printed, for an unknown option,
// one given twice or one without its value.
std::optional<ParsedOptions> ParseOptions(std::string_view command, const Args& args,
                                          std::initializer_list<std::string_view> known);

// A whole decimal number from min to max; nothing for anything else.
std::optional<int> ParseNumber(std::string_view text, int min, int max);

// A profile as the user numbers them, 1 to 3, as the keyboard's index 0 to 2.
std::optional<int> ParseProfile(std::string_view text);

// The profile given, else the keyboard's active one; nothing (after saying why) when the keyboard
// does not say which profile is active.
std::optional<int> ProfileOrActive(std::optional<int> given, device::CommandSet& commands);

// Prints "zelvorctl COMMAND: WHY" and the hint to --help; returns kExitUsage.
int UsageError(std::string_view command, std::string_view why);

// Prints "zelvorctl: the keyboard did not take WHAT: RESULT"; returns kExitFailed.
int RefusedBy(std::string_view what, int result);

}  // namespace zelvorctl
