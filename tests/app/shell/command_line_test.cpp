#include "app/shell/command_line.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, SwitchesAreMatchedWholeAndWithoutRegardToCase) {
  struct Case {
    std::vector<std::string> args;
    bool start;
    bool kill;
  };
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
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.start, c.start) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.kill, c.kill) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace app
