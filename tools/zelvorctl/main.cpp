// zelvorctl: the command-line companion of the keyboard program.
#include <iostream>
#include <string_view>

#include "app/version.hpp"
#include "commands.hpp"

namespace {

struct Command {
  std::string_view name;
  std::string_view summary;
  int (*run)(const zelvorctl::Args&);
};

constexpr Command kCommands[] = {
    {"info", "show the keyboard's information block, firmware, profile, capacity and modes",
     zelvorctl::InfoCommand},
    {"vkbd", "control the virtual keyboard: plug, unplug, reset, consumer CODE, dump STORE",
     zelvorctl::VkbdCommand},
    {"validate", "FILE: check a profile file as a restore does; exit 0 when valid",
     zelvorctl::ValidateCommand},
    {"show", "FILE: list a profile file's assignments, macros and texts", zelvorctl::ShowCommand},
    {"backup", "FILE: write the keyboard's configuration to a profile file",
     zelvorctl::BackupCommand},
    {"restore", "FILE: write a profile file's configuration to all profiles of the keyboard",
     zelvorctl::RestoreCommand},
    {"lighting", "show the lighting settings of each profile", zelvorctl::LightingCommand},
};

int Help(std::ostream& out) {
  out << "usage: zelvorctl COMMAND [ARGS]\n       zelvorctl --help | --version\n\ncommands:\n";
  for (const Command& c : kCommands) out << "  " << c.name << "\t" << c.summary << '\n';
  out << "\nThe HID service library is libHidServ.so beside zelvorctl, or the one\n"
         "ZELVOR_HIDSERV names (e.g. ZELVOR_HIDSERV=libHidServVirtual.so).\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    Help(std::cerr);
    return zelvorctl::kExitUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") return Help(std::cout);
  if (name == "--version") {
    std::cout << "zelvorctl " << app::kVersion << '\n';
    return zelvorctl::kExitOk;
  }
  for (const Command& c : kCommands) {
    if (c.name == name) return c.run(zelvorctl::Args(argv + 2, argv + argc));
  }
  std::cerr << "zelvorctl: unknown command '" << name << "' (see zelvorctl --help)\n";
  return zelvorctl::kExitUsage;
}
