// zelvorctl: the command-line companion of the keyboard program.
#include <algorithm>
#include <iostream>
#include <string_view>

#include "app/version.hpp"
#include "commands.hpp"

namespace {

// Picks a command by the first word of the command line and ends with the number its function
// returns as the exit code. One table drives the lookup, the list of commands and the help of a
// single command, so a new command needs just an entry there and its function. Control goes from
// main to the table, then either to the printed help or to the command. Help is looked for before
// the command runs, so asking for it neither checks the other words nor touches the keyboard.
struct Command {
  // Compared whole and with regard to case, so "Info" is not "info". The words main tests before
  // the table (--help, -h, help, --version) would hide an entry of the same name.
  std::string_view name;
  // Printed after a tab in the list and after "NAME: " in the command's own help. It has no
  // newline at its end, since both places add one. Where a summary begins with operands, as in
  // "FILE: check a profile file", it reads on from the name.
  std::string_view summary;
  // Ends with its own newline, because main adds none after it.
  std::string_view usage;  // what "zelvorctl NAME --help" prints after the summary
  // Gets the words after the command's name, without the program's name or the command's. What it
  // returns becomes the exit code of the process unchanged, so it has to be a code for the shell
  // and not a result code of the keyboard.
  int (*run)(const zelvorctl::Args&);
};

// The order here is the order of the help list. The lookup takes the first entry whose name fits,
// so a second entry with the same name would be listed but not run. The usage texts repeat by hand
// the ranges, defaults and option names that the commands themselves decide, for example "N (1 to
// 3)" for what ParseProfile accepts in the run command. A change to a command's options therefore
// needs the same change in its text here.
constexpr Command kCommands[] = {
    {"info", "show the keyboard's information block, firmware, profile, capacity and modes",
     "usage: zelvorctl info\n", zelvorctl::InfoCommand},
    {"profile", "show the active profile (1-3), or make profile N active",
     "usage: zelvorctl profile [N]\n\n"
     "Without N prints the active profile, 1 to 3. With N makes profile N active on the\n"
     "keyboard, as the window's profile buttons do.\n",
     zelvorctl::ProfileCommand},
    {"run", "--profile N -- COMMAND...: run a command with profile N active, then restore",
     "usage: zelvorctl run --profile N -- COMMAND [ARGS]\n\n"
     "Makes profile N (1 to 3) active, runs COMMAND and, when it ends, makes the profile that\n"
     "was active before active again, also when the command is killed. Signals sent to\n"
     "zelvorctl are passed on to the command. The exit code is the command's (128 + the signal\n"
     "when a signal ended it, 127 when it was not found). For a game's launch options:\n"
     "  zelvorctl run --profile 2 -- %command%\n",
     zelvorctl::RunCommand},
    {"desktop", "install [kde|gnome]: install the desktop part that lets profiles follow the focus",
     "usage: zelvorctl desktop install [kde|gnome]\n\n"
     "Installs for you the part of your desktop that tells the running program which\n"
     "application has the focus, so that profiles follow it on Wayland: on KDE Plasma 5 a KWin\n"
     "script, on GNOME 43 a GNOME Shell extension. Without a desktop named, the one\n"
     "XDG_CURRENT_DESKTOP names. The KWin script runs at once; GNOME Shell starts a new\n"
     "extension at your next login.\n",
     zelvorctl::DesktopCommand},
    {"rate", "set the USB report rate of a profile: 1000, 500, 250 or 125 Hz",
     "usage: zelvorctl rate [--profile N] HZ\n\n"
     "HZ is 1000, 500, 250 or 125, as the window's report-rate buttons name them. The rate is\n"
     "kept with the lighting of profile N (1 to 3; default: the active profile).\n",
     zelvorctl::RateCommand},
    {"lighting", "show each profile's lighting, as text or --json; 'lighting set' changes it",
     "usage: zelvorctl lighting [--json]\n"
     "       zelvorctl lighting set [--profile N] [--mode NAME|NUMBER] [--brightness 0-5]\n"
     "                              [--speed 0-5] [--direction WORD] [--colour RRGGBB]\n"
     "                              [--multicolour on|off]\n\n"
     "lighting set writes each value given to the keyboard at once, as the window's lighting\n"
     "panel does, into profile N (1 to 3; default: the active profile):\n"
     "  --mode        a mode the keyboard offers, by number or by its name in the language\n"
     "                file (your language or English), e.g. --mode 4 or --mode \"Spectrum Cycle\"\n"
     "  --brightness  0 to 5\n"
     "  --speed       0 to 5 as the keyboard stores it and 'lighting' lists it; the window's\n"
     "                slider shows 5 minus it\n"
     "  --direction   left or right; up or down in the vertical wave (12); outward or inward\n"
     "                in the radiance (18); or the stored 255 (left, up, outward) or 0\n"
     "  --colour      RRGGBB in hexadecimal; turns multicolour off, as picking a colour does\n"
     "  --multicolour on or off\n"
     "Each value must be one the mode (the new one, else the profile's) uses.\n",
     zelvorctl::LightingCommand},
    {"vkbd",
     "control the virtual keyboard: plug, unplug, reset, consumer CODE, dump STORE, reports, "
     "fault KIND",
     "usage: zelvorctl vkbd plug|unplug|reset|consumer CODE|dump STORE|reports|fault KIND [N]|"
     "fault clear\n"
     "STORE: info, settings, matrix, default-matrix, macros, colors\n"
     "reports: how many command reports, of any program, the keyboard has taken since its\n"
     "server started (a reset keeps the count)\n"
     "fault: the next N command reports (default 1), of any program, meet KIND: none,\n"
     "no-reply, late-reply, wrong-echo, refuse-ff, refuse-fe or unplug; faults add up\n"
     "behind those still waiting. fault clear drops the waiting faults and keeps the stores.\n",
     zelvorctl::VkbdCommand},
    {"validate", "FILE: check a profile file as a restore does; exit 0 when valid",
     "usage: zelvorctl validate FILE\n", zelvorctl::ValidateCommand},
    {"show", "[--json] FILE: list a profile file's assignments, macros and texts",
     "usage: zelvorctl show [--json] FILE\n\n"
     "--json writes the same facts as JSON for other programs.\n",
     zelvorctl::ShowCommand},
    {"backup", "FILE: write the keyboard's configuration to a profile file",
     "usage: zelvorctl backup FILE\n", zelvorctl::BackupCommand},
    {"restore", "FILE: write a profile file's configuration to all profiles of the keyboard",
     "usage: zelvorctl restore FILE\n", zelvorctl::RestoreCommand},
    {"export", "[--from SOURCE] [FILE]: write a whole configuration as JSON text",
     "usage: zelvorctl export [--all-keys] [--lighting] [--user-modes]\n"
     "                        [--from keyboard|working|FILE.zvp] [FILE]\n\n"
     "Writes the configuration of the keyboard (the default), of the working profile file\n"
     "(working) or of a profile file as JSON text to FILE, or to standard output without FILE\n"
     "or with -. Only keys that differ from their default are listed, unless --all-keys.\n"
     "--lighting adds the keyboard's lighting settings of every profile. --user-modes adds\n"
     "every profile's user lighting modes from the user lighting files: the current mode, and\n"
     "the names, tools and LED colours that differ from the factory's (all, with --all-keys).\n",
     zelvorctl::ExportCommand},
    {"import", "[--to TARGET] FILE: write a configuration's JSON text to the keyboard or a file",
     "usage: zelvorctl import [--to keyboard|FILE.zvp] FILE\n\n"
     "Reads the JSON text in FILE (- for standard input) and writes it to every profile of the\n"
     "keyboard and the working profile file, as the window's Restore does (the default), or to\n"
     "a profile file. A lighting section is written to the keyboard too, as the lighting panel\n"
     "writes it, and its user lighting modes to the user lighting files, as the panel saves\n"
     "them. A text with a fault is refused with one line saying where and what, and exit\n"
     "code 2; nothing is written then.\n",
     zelvorctl::ImportCommand},
    {"assign", "[--profile N] KEY TARGET: give a key or G key another assignment",
     "usage: zelvorctl assign [--profile N] KEY TARGET\n\n"
     "KEY and TARGET are the names of the JSON text (see the README), e.g.\n"
     "  zelvorctl assign CapsLock LeftCtrl      zelvorctl assign G1 macro:Greeting\n"
     "  zelvorctl assign LeftWin disabled       zelvorctl assign F5 default\n"
     "TARGET: a key name, default, disabled, Fn, macro:NAME, media:NAME, function:NAME,\n"
     "text:TEXT or program:PATH. Written to profile N (1 to 3; default: the active profile)\n"
     "and the working profile file, as the window applies.\n",
     zelvorctl::AssignCommand},
    {"macro", "add|rename|replace|remove: change the keyboard's macros",
     "usage: zelvorctl macro add NAME [ACTIONS]\n"
     "       zelvorctl macro rename NAME NEW\n"
     "       zelvorctl macro replace NAME ACTIONS\n"
     "       zelvorctl macro remove NAME\n\n"
     "ACTIONS is a file (- for standard input) of lines \"press KEY [DELAY]\" and\n"
     "\"release KEY [DELAY]\", the delay in milliseconds after the action (0 to 40000, a\n"
     "multiple of 10), KEY a key name of the JSON text. Keys that ran a removed macro go back\n"
     "to their default.\n",
     zelvorctl::MacroCommand},
    {"doctor", "check why the program can or cannot reach the keyboard, and how to mend it",
     "usage: zelvorctl doctor [--json] [--root DIR]\n"
     "       zelvorctl doctor --record FILE [--root DIR]\n\n"
     "One line per check, ok or what is wrong and the step that mends it: the keyboard's hidraw\n"
     "nodes and the units each carries, whether you can open the ones the program needs (and\n"
     "why not), the udev rule, the HID service library, the runtime folder, a running program\n"
     "and the exchange lock, and the virtual keyboard's server when that library is chosen.\n"
     "Exit code 0 when all is well, 1 otherwise.\n"
     "  --json      the same checks as JSON\n"
     "  --root DIR  read sys/, dev/, run/, etc/ and lib/ below DIR instead of /\n"
     "  --record FILE  write the attached keyboard to FILE for a bug report: its hidraw nodes\n"
     "              (sysfs identity, report descriptors) and its replies to read commands\n"
     "              (information block, settings, key matrices, default matrix, macros);\n"
     "              nothing is written to the keyboard\n",
     zelvorctl::DoctorCommand},
};

// The stream is the caller's choice: standard output when help was asked for, standard error when
// the command is missing. In that way a script that reads the output of zelvorctl does not take
// the help for a result.
int Help(std::ostream& out) {
  out << "usage: zelvorctl COMMAND [ARGS]\n       zelvorctl COMMAND --help\n"
         "       zelvorctl --help | --version\n\ncommands:\n";
  // A single tab parts name and summary, so the summaries line up just as far as the names end
  // before the same tab stop.
  for (const Command& c : kCommands) out << "  " << c.name << "\t" << c.summary << '\n';
  // These exit codes are those of zelvorctl's own work. The run command differs once its command
  // has been started: it hands on that command's code, so a 1 or 2 may then come from the other
  // program.
  out << "\nThe HID service library is libHidServ.so beside zelvorctl, or the one\n"
         "ZELVOR_HIDSERV names (e.g. ZELVOR_HIDSERV=libHidServVirtual.so).\n"
         "Exit codes: 0 done, 1 no keyboard or the keyboard refused, 2 wrong command line or a\n"
         "configuration text refused, 3 the HID service library cannot be used. A running\n"
         "program is told of each change.\n";
  // Lets main return the call directly for --help. With no command given main drops this value and
  // returns the usage code instead.
  return zelvorctl::kExitOk;
}

// Words after "--" belong to another program (zelvorctl run).
bool AsksForHelp(const zelvorctl::Args& args) {
  // The search ends at the first "--", or at the end of the words when there is none. In "run
  // --profile 2 -- game --help" just "--profile" and "2" are looked at, so the game gets its
  // --help, while "run --help" is answered here. A word counts by being equal to --help or -h,
  // wherever it stands before the "--", even where a command would expect a name or a value.
  return std::any_of(args.begin(), std::find(args.begin(), args.end(), "--"),
                     [](const std::string& a) { return a == "--help" || a == "-h"; });
}

}  // namespace

// The order of the tests matters: the number of words first, since argv[1] is read next, then the
// words that are no commands, then the table.
int main(int argc, char** argv) {
  // A call without a command is a wrong command line, so the list goes to standard error and the
  // exit code tells a script that nothing was done.
  if (argc < 2) {
    Help(std::cerr);
    return zelvorctl::kExitUsage;
  }
  // A view into argv, which lasts as long as main, so no copy is needed.
  const std::string_view name = argv[1];
  // Here help was asked for, so it is a success: standard output and exit code 0.
  if (name == "--help" || name == "-h" || name == "help") return Help(std::cout);
  if (name == "--version") {
    std::cout << "zelvorctl " << app::kVersion << '\n';
    return zelvorctl::kExitOk;
  }
  // argc is at least 2 here, so the range is valid, and it is empty when the command stands alone.
  // "zelvorctl rate --profile 2 500" has argc 5 and gives the three words "--profile", "2" and
  // "500".
  const zelvorctl::Args args(argv + 2, argv + argc);
  for (const Command& c : kCommands) {
    if (c.name != name) continue;
    // Has to come before the run call: a command given --help along with other words would
    // otherwise act on them or refuse them.
    if (AsksForHelp(args)) {
      // Gives "zelvorctl info: show the keyboard's...", an empty line and then the usage text.
      std::cout << "zelvorctl " << c.name << ": " << c.summary << "\n\n" << c.usage;
      return zelvorctl::kExitOk;
    }
    // The command has printed its own messages by now, and main adds nothing. For run the value
    // can be above 127: a command ended by signal 15 gives 128 + 15 = 143.
    return c.run(args);
  }
  // Reached when no entry had the name. The message is one line that points to the help, not the
  // whole list, so that the mistyped word stays in sight.
  std::cerr << "zelvorctl: unknown command '" << name << "' (see zelvorctl --help)\n";
  return zelvorctl::kExitUsage;
}
