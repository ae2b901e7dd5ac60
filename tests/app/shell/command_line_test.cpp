/*
 * Tests which switches ParseCommandLine recognises, from a table of argument lists and expected
 * flags.
 */
#include "app/shell/command_line.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, SwitchesAreMatchedWholeAndWithoutRegardToCase) {
  struct Case {
    std::vector<std::string> args;
    bool start;
    bool kill;
    // Defaults to false like version, so a row may leave both out.
    bool help = false;
    bool version = false;
  };
  // Near misses prove the whole-word match: /Startx, /Star and --helpme set nothing. Dash and
  // slash are not interchangeable, as -Start shows. Switches combine, and an unknown argument such
  // as "something" does not stop the ones after it.
  const Case cases[] = {
      {{}, false, false},
      {{"/Start"}, true, false},
      {{"/START"}, true, false},
      {{"/start"}, true, false},
      {{"/Startx"}, false, false},
      {{"/Star"}, false, false},
      {{"-Start"}, false, false},
      {{"/kIlL"}, false, true},
      {{"something", "/Kill", "/Start"}, true, true},
      {{"--help"}, false, false, true},
      {{"-h", "/Start"}, true, false, true},
      {{"--HELP"}, false, false, true},
      {{"--helpme"}, false, false, false},
      {{"--version"}, false, false, false, true},
      {{"--versions"}, false, false, false, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.start, c.start) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.kill, c.kill) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.help, c.help) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.version, c.version) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace app
