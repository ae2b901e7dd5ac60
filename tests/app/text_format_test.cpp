/*
 * Tests a printf-like formatter that checks each conversion against the type of the next argument
 * instead of trusting the format text. FormatText fills the matches and shows other conversions as
 * written, while FormatPlaceholders lists what a text asks for, so that two texts can be compared.
 */
#include "app/text_format.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

struct FormatCase {
  const char* format;
  std::initializer_list<TextArg> args;
  std::string expected;
};

TEST(FormatText, FillsOnlyTheConversionsThatMatchTheArguments) {
  // Arguments are used in order and only by a match: in "%s at %d" with 5, the %s stays and the 5
  // goes to %d. Inserted text is not scanned again, so a file name may hold %n. %n itself is
  // dropped, and a width of 300 or one given by a star is left as written. A precision counts
  // characters, so %.2s keeps both bytes of the accented letter.
  const FormatCase cases[] = {
      {"Key %d", {100}, "Key 100"},
      {"Key 0x%03X", {100}, "Key 0x064"},
      {"%u|%i|%o|%x", {7, 8, 9, 255}, "7|8|11|ff"},
      {"At most %ld, %lld, %hd or %I64d", {1, 2, 3, 4}, "At most 1, 2, 3 or 4"},
      {"%+5d|%-4d|%05d", {3, 4, 5}, "   +3|4   |00005"},
      {"%s%d", {"Macro ", 3}, "Macro 3"},
      {"The file \"%s\" is damaged.",
       {"/home/a/%n%s%d.zvp"},
       "The file \"/home/a/%n%s%d.zvp\" is damaged."},
      {"%-6s|%6s|%.2s", {"ab", "cd", "h\xC3\xA9llo"}, "ab    |    cd|h\xC3\xA9"},
      {"100%% sure", {}, "100% sure"},
      // What the caller does not pass is shown as written, and the argument waits for its match.
      {"Unknown %s", {100}, "Unknown %s"},
      {"%s at %d", {5}, "%s at 5"},
      {"%d and %d", {1}, "1 and %d"},
      {"%d", {}, "%d"},
      {"%p %f %c %e %S %Z %hhn", {1}, "%p %f %c %e %S %Z "},
      {"%*d %.*d %300d", {1, 2, 3}, "%*d %.*d %300d"},
      {"%n%d%n", {42}, "42"},
      {"50% off", {}, "50% off"},
      {"ends with %", {}, "ends with %"},
      {"ends with %-0", {1}, "ends with %-0"},
      {"%d", {-5}, "-5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
}

// Bytes that are not valid UTF-8 pass through unchanged, and a percent sign before a non-ASCII
// letter is plain text.
TEST(FormatText, KeepsTextThatIsNotAConversion) {
  const std::string eightBit = "Tecla \xE9 %d \xFF";
  EXPECT_EQ(FormatText(eightBit, {1}), "Tecla \xE9 1 \xFF");
  EXPECT_EQ(FormatText("%\xC3\xA9", {1}), "%\xC3\xA9");
}

TEST(FormatPlaceholders, ListsWhatATextExpects) {
  using P = Placeholder;
  // A conversion that FormatText would not fill is listed as Unsupported, and so is a lone percent
  // sign at the end, while %% counts as no placeholder.
  const struct {
    const char* format;
    std::vector<Placeholder> expected;
  } cases[] = {
      {"Plain text", {}},           {"100%% sure", {}},
      {"Key %d", {P::Integer}},     {"Key 0x%04X", {P::Integer}},
      {"File \"%s\"", {P::String}}, {"%s%d", {P::String, P::Integer}},
      {"%n", {P::Unsupported}},     {"%*d", {P::Unsupported}},
      {"%c", {P::Unsupported}},     {"ends with %", {P::Unsupported}},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPlaceholders(c.format), c.expected) << c.format;
}

}  // namespace
}  // namespace app
