// zelvorctl lighting set: the changes the window's lighting panel makes, each written as the
// panel writes it, in the panel's order: the mode first, so that the values after it are checked
// against the mode they are for.
#include <algorithm>
#include <functional>
#include <iostream>
#include <numeric>
#include <vector>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "device/result_codes.hpp"
#include "lighting_words.hpp"
#include "model/lighting_changes.hpp"
#include "running_program.hpp"
#include "store/key_colour_switch.hpp"

namespace zelvorctl {
namespace {

constexpr std::string_view kCommand = "lighting set";
constexpr int kMaxLevel = 5;         // brightness and speed
constexpr int kNamedModeCount = 32;  // mode numbers a language file may name

// What the command line asks for, checked as far as it can be without the keyboard.
struct Wanted {
  std::optional<int> profile;
  std::optional<std::string> mode;       // a name or number, checked against the offered modes
  std::optional<std::string> direction;  // its words depend on the mode
  std::optional<int> brightness;
  std::optional<int> speed;
  std::optional<uint32_t> colour;
  std::optional<bool> multicolour;
};

std::optional<Wanted> ReadCommandLine(const Args& args) {
  const std::optional<ParsedOptions> options =
      ParseOptions(kCommand, args,
                   {"--profile", "--mode", "--brightness", "--speed", "--direction", "--colour",
                    "--multicolour"});
  if (!options) return std::nullopt;
  if (!options->words.empty()) {
    UsageError(kCommand, "unexpected '" + options->words[0] + "'");
    return std::nullopt;
  }
  if (options->values.empty()) {
    UsageError(kCommand, "nothing to set");
    return std::nullopt;
  }
  Wanted wanted;
  wanted.mode = options->Value("--mode");
  wanted.direction = options->Value("--direction");
  bool ok = true;
  // Each value given must read; the first that does not is the usage error.
  auto read = [&](const char* option, auto parse, auto& into, std::string_view expected) {
    const std::optional<std::string> text = options->Value(option);
    if (!text || !ok) return;
    into = parse(*text);
    if (!into) {
      UsageError(kCommand,
                 std::string(option) + " takes " + std::string(expected) + ", not '" + *text + "'");
      ok = false;
    }
  };
  const auto level = [](const std::string& t) { return ParseNumber(t, 0, kMaxLevel); };
  read("--profile", ParseProfile, wanted.profile, "1, 2 or 3");
  read("--brightness", level, wanted.brightness, "0 to 5");
  read("--speed", level, wanted.speed, "0 to 5");
  read("--colour", ColourOfWord, wanted.colour, "RRGGBB in hexadecimal");
  read("--multicolour", SwitchOfWord, wanted.multicolour, "on or off");
  if (!ok) return std::nullopt;
  return wanted;
}

std::vector<int> OfferedModes(const model::LightSettings& settings) {
  const model::ModeList list(settings.offeredModes);
  std::vector<int> modes;
  for (int i = 0; i < list.Size(); ++i) modes.push_back(list.ModeNumberAt(i));
  return modes;
}

// The mode asked for, when the keyboard offers it and the program writes it; else says why, with
// the exit code in `failure`.
std::optional<int> CheckMode(const std::string& word, const model::LightSettings& settings,
                             const DisplayNames& names, int& failure) {
  const std::vector<int> offered = OfferedModes(settings);
  std::optional<int> mode = ModeOfWord(word, offered, names);
  if (!mode) {
    std::vector<int> named(kNamedModeCount);
    std::iota(named.begin(), named.end(), 1);
    mode = ModeOfWord(word, named, names);
  }
  failure = kExitFailed;
  if (!mode) {
    failure = UsageError(kCommand, "no lighting mode is called '" + word + "'");
    return std::nullopt;
  }
  if (std::find(offered.begin(), offered.end(), *mode) == offered.end()) {
    std::cerr << "zelvorctl: the keyboard does not offer mode " << *mode << " ("
              << names.Mode(*mode) << ")\n";
    return std::nullopt;
  }
  if (!model::ProgramWritesMode(*mode)) {
    std::cerr << "zelvorctl: mode " << *mode << " (" << names.Mode(*mode)
              << ") is not one the program sets\n";
    return std::nullopt;
  }
  return mode;
}

// Each value asked for must be one the mode uses: the window shows no control for the others.
bool CheckUses(const Wanted& wanted, int mode, const DisplayNames& names) {
  const model::ModeUses uses = model::UsesOfMode(mode);
  const struct {
    bool asked;
    bool used;
    const char* what;
  } values[] = {
      {wanted.brightness.has_value(), uses.brightness, "brightness"},
      {wanted.speed.has_value(), uses.speed, "speed"},
      {wanted.direction.has_value(), uses.direction, "direction"},
      {wanted.colour.has_value(), uses.colour, "colour"},
      {wanted.multicolour.has_value(), uses.colour, "multicolour switch"},
  };
  for (const auto& v : values) {
    if (v.asked && !v.used) {
      std::cerr << "zelvorctl: mode " << mode << " (" << names.Mode(mode) << ") has no " << v.what
                << '\n';
      return false;
    }
  }
  return true;
}

// The writes, in the panel's order; the first the keyboard refuses ends them. `wrote` tells
// whether anything reached the keyboard.
int Write(const Wanted& wanted, std::optional<int> mode, std::optional<int> direction,
          model::LightSettings& settings, device::CommandSet& commands, bool& wrote) {
  struct Change {
    bool asked;
    const char* what;
    std::function<int()> write;
  };
  const Change changes[] = {
      {mode.has_value(), "the mode", [&] { return ChangeLightMode(settings, commands, *mode); }},
      {wanted.brightness.has_value(), "the brightness",
       [&] { return ChangeBrightness(settings, commands, *wanted.brightness); }},
      {wanted.speed.has_value(), "the speed",
       [&] { return ChangeSpeed(settings, commands, *wanted.speed); }},
      {direction.has_value(), "the direction",
       [&] { return ChangeDirection(settings, commands, *direction); }},
      {wanted.colour.has_value(), "the colour",
       [&] { return ChangeColour(settings, commands, *wanted.colour); }},
      {wanted.multicolour.has_value(), "the multicolour switch",
       [&] { return ChangeMulticolour(settings, commands, *wanted.multicolour); }},
  };
  for (const Change& c : changes) {
    if (!c.asked) continue;
    if (const int result = c.write(); result != device::kOk) return RefusedBy(c.what, result);
    wrote = true;
  }
  return kExitOk;
}

}  // namespace

int LightingSetCommand(const Args& args) {
  const std::optional<Wanted> wanted = ReadCommandLine(args);
  if (!wanted) return kExitUsage;
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  device::CommandSet& commands = session->Commands();

  model::LightSettings settings;
  if (model::ReadLightingSettings(settings, commands, false) != 0) {
    std::cerr << "zelvorctl: the keyboard did not give its information block\n";
    return kExitFailed;
  }
  const std::optional<int> profile = ProfileOrActive(wanted->profile, commands);
  if (!profile) return kExitFailed;
  settings.lightingProfile = *profile;
  model::DecodeLighting(settings, store::ReadKeyColourSwitch(), false);

  const DisplayNames names;
  std::optional<int> mode;
  if (wanted->mode) {
    mode = CheckMode(*wanted->mode, settings, names, exitCode);
    if (!mode) return exitCode;
  }
  const int target = mode.value_or(settings.mode);
  if (!CheckUses(*wanted, target, names)) return kExitUsage;
  std::optional<int> direction;
  if (wanted->direction) {
    direction = DirectionOfWord(*wanted->direction, target);
    if (!direction) {
      const DirectionPair pair = DirectionsOf(target);
      return UsageError(kCommand, "the direction of mode " + std::to_string(target) + " is " +
                                      pair.first + " or " + pair.second + ", not '" +
                                      *wanted->direction + "'");
    }
  }

  bool wrote = false;
  exitCode = Write(*wanted, mode, direction, settings, commands, wrote);
  if (wrote) TellRunningProgram();
  return exitCode;
}

}  // namespace zelvorctl
