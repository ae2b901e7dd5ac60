// The rules by which the keyboard's active profile follows the focused application: which
// application gets which profile, what happens when none matches, and whether following is paused.
// They live in the user's settings under a key of their own, with names of no language, so they
// outlast a restart and a change of language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

inline constexpr std::string_view kFocusRulesKeyPath =
    "Software\\Zelvor_Ondarix\\Brennar VX270LX-1 Mechanical Keyboard\\FOCUS";

struct FocusRule {
  std::string application;  // a window class, a Wayland app_id or an executable's name
  int profile = 0;          // 0 to 2

  bool operator==(const FocusRule&) const = default;
};

struct FocusRules {
  std::vector<FocusRule> rules;  // the first that matches holds
  std::optional<int> noMatch;    // the profile when none matches; none keeps the profile
  bool paused = false;

  bool operator==(const FocusRules&) const = default;
};

// What is stored; no rules, keep and not paused where nothing is. A rule whose stored profile or
// name cannot be read is left out.
FocusRules ReadFocusRules();
// Replaces what is stored in one write; false when nothing could be written.
bool WriteFocusRules(const FocusRules& rules);

}  // namespace store
