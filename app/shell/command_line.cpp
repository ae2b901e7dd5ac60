/*
 * Folds the arguments into independent flags: order and repeats do not matter, several can be set
 * together, and the caller decides which one wins.
 */
#include "app/shell/command_line.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace app {
namespace {

bool Is(std::string_view arg, std::string_view word) {
  // Comparing both ranges to their ends rejects mere prefixes such as "/star".
  return std::equal(
      arg.begin(), arg.end(), word.begin(), word.end(),
      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (const std::string& arg : args) {
    if (Is(arg, "/start")) line.start = true;
    if (Is(arg, "/kill")) line.kill = true;
    if (Is(arg, "--help") || Is(arg, "-h")) line.help = true;
    if (Is(arg, "--version")) line.version = true;
  }
  return line;
}

}  // namespace app
