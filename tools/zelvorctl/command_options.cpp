/*
 * Turns command lines into checked values and prints the errors the commands share. The parsers
 * return nothing on bad input; ParseOptions and ProfileOrActive have then already printed why,
 * while ParseNumber and ParseProfile leave the message to their caller. UsageError and RefusedBy
 * return the exit code, so a command can print and end in one statement.
 */
#include "command_options.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "commands.hpp"
#include "result_text.hpp"

namespace zelvorctl {

std::optional<std::string> ParsedOptions::Value(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<ParsedOptions> ParseOptions(std::string_view command, const Args& args,
                                          std::initializer_list<std::string_view> known) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (!word.starts_with("--")) {
      parsed.words.push_back(word);
      continue;
    }
    if (std::find(known.begin(), known.end(), word) == known.end()) {
      UsageError(command, "unknown option '" + word + "'");
      return std::nullopt;
    }
    if (i + 1 == args.size() || parsed.values.contains(word)) {
      UsageError(command, word + " takes one value, once");
      return std::nullopt;
    }
    // Takes the next word whatever it looks like, so a value may itself begin with "--".
    parsed.values.emplace(word, args[++i]);
  }
  return parsed;
}

std::optional<int> ParseNumber(std::string_view text, int min, int max) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing end with the text's end refuses trailing characters such as "12x". Empty text and
  // numbers too large for int come back as an error.
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseProfile(std::string_view text) {
  const std::optional<int> number = ParseNumber(text, 1, device::kProfileCount);
  if (!number) return std::nullopt;
  // "1" becomes 0; "0" has already been refused by the range.
  return *number - 1;
}

std::optional<int> ProfileOrActive(std::optional<int> given, device::CommandSet& commands) {
  if (given) return given;
  const int active = commands.GetActiveProfile();
  // A negative or too large answer counts as no answer, so callers can use the result as a profile
  // index.
  if (active >= 0 && active < device::kProfileCount) return active;
  std::cerr << "zelvorctl: the keyboard did not say which profile is active\n";
  return std::nullopt;
}

int UsageError(std::string_view command, std::string_view why) {
  std::cerr << "zelvorctl " << command << ": " << why << " (see zelvorctl " << command
            << " --help)\n";
  return kExitUsage;
}

int RefusedBy(std::string_view what, int result) {
  std::cerr << "zelvorctl: the keyboard did not take " << what << ": " << ResultText(result)
            << '\n';
  return kExitFailed;
}

}  // namespace zelvorctl
