// The program's command line: "/Start" and "/Kill", matched whole and without regard to case;
// every other argument is ignored.
#pragma once

#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool start = false;  // stay in the notification area: never open the window by itself
  bool kill = false;   // ask the running instance to quit
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace app
