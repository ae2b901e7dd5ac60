// zelvorctl profile: which profile is active, or making another one active, as the window's
// profile buttons do.
#include <iostream>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "device/result_codes.hpp"
#include "running_program.hpp"

namespace zelvorctl {

int ProfileCommand(const Args& args) {
  // The count and the number are checked before the keyboard is opened, so a mistyped command
  // gives a usage error even with none attached.
  if (args.size() > 1) return UsageError("profile", "takes at most one profile number");
  std::optional<int> wanted;
  if (args.size() == 1) {
    wanted = ParseProfile(args[0]);
    if (!wanted) return UsageError("profile", "the profile is 1, 2 or 3, not '" + args[0] + "'");
  }
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  device::CommandSet& commands = session->Commands();
  if (!wanted) {
    const std::optional<int> active = ProfileOrActive(std::nullopt, commands);
    if (!active) return kExitFailed;
    // Profiles count from 0 inside the program and from 1 for the user: index 2 prints as 3.
    std::cout << *active + 1 << '\n';
    return kExitOk;
  }
  // wanted is set only when there is exactly one argument, so args[0] exists for the message. A
  // refusal returns before the running program is told of a change.
  if (const int result = commands.SetActiveProfile(*wanted); result != device::kOk) {
    return RefusedBy("profile " + args[0], result);
  }
  TellRunningProgram();
  return kExitOk;
}

}  // namespace zelvorctl
