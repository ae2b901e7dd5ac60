/*
 * Turns the focus rules into text values under kFocusRulesKeyPath in the current user's registry
 * store, and back. Reading fetches one value at a time and skips a rule that does not parse, while
 * writing collects all entries first and hands them over in a single Write. Profiles count from 0
 * in memory and from 1 in the store, so "0" is free to stand for no profile in "NoMatch".
 */
#include "store/focus_rules.hpp"

#include <cstdio>

#include "platform/ini_file.hpp"
#include "platform/registry_store.hpp"

namespace store {
namespace {

// Each rule is one text value, "Rule01", "Rule02", ...: the profile as the user numbers it (1 to
// 3), a '|' and the application. "Rule00" holds their number.
constexpr char kSeparator = '|';
// StoredProfile compares a single character with this, so it must stay below 10.
constexpr int kProfileCount = 3;

// Pads to two digits: 7 gives "Rule07", 100 gives "Rule100".
std::string RuleValueName(std::size_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "Rule%02zu", number);
  return name;
}

// "1" to "3" as 0 to 2; none for anything else.
std::optional<int> StoredProfile(std::string_view text) {
  // The length test comes first, so text[0] is not touched on an empty text; "0", "4" and "12" all
  // give none.
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kProfileCount) return std::nullopt;
  return text[0] - '1';
}

// Splits at the first '|', so the application may contain one itself: "2|a|b" gives profile 1 and
// "a|b". An empty application is refused.
std::optional<FocusRule> ParseRule(std::string_view text) {
  const std::size_t separator = text.find(kSeparator);
  if (separator == std::string_view::npos || separator + 1 == text.size()) return std::nullopt;
  const std::optional<int> profile = StoredProfile(text.substr(0, separator));
  if (!profile) return std::nullopt;
  return FocusRule{std::string(text.substr(separator + 1)), *profile};
}

// Expects 0 to 2; a 3 would be stored as "4", which StoredProfile refuses on the next read.
std::string StoredText(int profile) {
  return std::to_string(profile + 1);
}

}  // namespace

FocusRules ReadFocusRules() {
  const platform::RegistryStore settings = platform::RegistryStore::ForCurrentUser();
  const auto read = [&](std::string_view name) {
    return settings.ReadString(kFocusRulesKeyPath, name).value_or("");
  };
  FocusRules result;
  result.paused = read("Paused") == "1";
  result.noMatch = StoredProfile(read("NoMatch"));
  const int count = platform::ParseIniInt(read(RuleValueName(0)));
  for (int number = 1; number <= count; ++number) {
    // Skipping a rule keeps the order of the others, which matters because the first match holds.
    if (std::optional<FocusRule> rule = ParseRule(read(RuleValueName(number)))) {
      result.rules.push_back(std::move(*rule));
    }
  }
  return result;
}

bool WriteFocusRules(const FocusRules& rules) {
  std::vector<platform::RegistryEntry> entries;
  entries.push_back({"Paused", platform::RegistryValue::String(rules.paused ? "1" : "0")});
  entries.push_back({"NoMatch", platform::RegistryValue::String(
                                    rules.noMatch ? StoredText(*rules.noMatch) : "0")});
  for (std::size_t i = 0; i < rules.rules.size(); ++i) {
    const FocusRule& rule = rules.rules[i];
    entries.push_back(
        {RuleValueName(i + 1), platform::RegistryValue::String(StoredText(rule.profile) +
                                                               kSeparator + rule.application)});
  }
  // The count limits what ReadFocusRules looks at, so values numbered above it are not read.
  entries.push_back(
      {RuleValueName(0), platform::RegistryValue::String(std::to_string(rules.rules.size()))});
  return platform::RegistryStore::ForCurrentUser().Write(kFocusRulesKeyPath, entries);
}

}  // namespace store
