// The program's command line: "/Start" and "/Kill", and "--help" ("-h") and "--version", matched
// whole and without regard to case; every other argument is ignored.
#pragma once

#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool start = false;    // stay in the notification area: never open the window by itself
  bool kill = false;     // ask the running instance to quit
  bool help = false;     // print the usage and end, touching nothing
  bool version = false;  // print the version and end, touching nothing
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace app
