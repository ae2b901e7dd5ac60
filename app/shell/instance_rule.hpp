// The single-instance rule, run before the main window exists: a "/Kill" launch makes the
// running instance quit; a second launch hands "OPEN" to the running instance; the first
// instance takes the instance lock and starts the companion program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/main_messages.hpp"
#include "app/shell/command_line.hpp"
#include "platform/single_instance.hpp"

namespace app {

inline constexpr const char* kInstanceName = "QT40M17B";
inline constexpr const char* kCompanionProgram = "Pelmora";

struct InstanceEnvironment {
  std::string ownFileName;                      // the executable's file name
  std::filesystem::path companion;              // the companion program to start
  std::optional<std::filesystem::path> folder;  // where lock and socket live (runtime folder)
  std::filesystem::path proc = "/proc";
};

struct InstanceDecision {
  bool endLaunch = false;  // hand-off done (or "/Kill" sent): end with exit code 0
  bool suppressAutoOpen = false;
  std::optional<platform::InstanceLock> lock;  // held by the running instance until its exit
};

InstanceDecision ApplyInstanceRule(const CommandLine& line, const InstanceEnvironment& env);

// The hand-off of the rule alone, for a launch that cannot run the program itself: "/Kill", or
// "OPEN" when another process holds the instance lock. True when a running instance was told.
bool HandOffToRunningInstance(const CommandLine& line, const InstanceEnvironment& env);

}  // namespace app
