// zelvorctl's commands. Each takes the words after its name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace zelvorctl {

using Args = std::vector<std::string>;

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;     // the keyboard is missing or refused
inline constexpr int kExitUsage = 2;      // the command line is wrong
inline constexpr int kExitNoLibrary = 3;  // the HID service library cannot be used

int InfoCommand(const Args& args);
int ProfileCommand(const Args& args);
int RateCommand(const Args& args);
int RunCommand(const Args& args);
int VkbdCommand(const Args& args);
int ValidateCommand(const Args& args);
int ShowCommand(const Args& args);
int BackupCommand(const Args& args);
int RestoreCommand(const Args& args);
int ExportCommand(const Args& args);
int ImportCommand(const Args& args);
int AssignCommand(const Args& args);
int MacroCommand(const Args& args);
int LightingCommand(const Args& args);
int DoctorCommand(const Args& args);
int DesktopCommand(const Args& args);
int LightingSetCommand(const Args& args);  // "lighting set", from LightingCommand

}  // namespace zelvorctl
