// zelvorctl lighting: the lighting of each profile as the lighting panel would show it, as text
// or as JSON; "lighting set" changes it.
#include <iostream>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "json_output.hpp"
#include "lighting_words.hpp"
#include "model/light_settings.hpp"
#include "model/report_rate.hpp"
#include "store/key_colour_switch.hpp"

namespace zelvorctl {
namespace {

constexpr const char* kMode17Colours[] = {"red", "yellow", "green", "blue"};

const char* OnOff(bool on) {
  return on ? "on" : "off";
}

// A choice outside 0 to 3 gives "?" instead of reading past the table; the callers put the raw
// number beside it, so the odd value still shows.
const char* Mode17Colour(int choice) {
  return choice >= 0 && choice < 4 ? kMode17Colours[choice] : "?";
}

int ReportRateHertz(int index) {
  return model::kReportRateHertz[static_cast<std::size_t>(index)];
}

// Prints the values last decoded into `s`. One the mode does not use is still printed, marked
// "(not used)", and the colour's mark covers the multicolour switch as well.
void PrintProfile(const model::LightSettings& s, const DisplayNames& names) {
  const model::ModeUses uses = model::UsesOfMode(s.mode);
  // Profiles count from 0 inside and from 1 on screen. The slider runs against the stored speed: a
  // stored 1 is printed as slider 4, a stored 5 as slider 0.
  std::cout << "\nProfile " << s.lightingProfile + 1 << ": mode " << s.mode << " ("
            << names.Mode(s.mode) << ")\n"
            << "  brightness     " << s.brightness << (uses.brightness ? "" : " (not used)") << '\n'
            << "  speed          " << s.speed << " (slider " << 5 - s.speed << ")"
            << (uses.speed ? "" : " (not used)") << '\n'
            << "  direction      " << s.direction << " (" << DirectionWord(s.direction, s.mode)
            << ")" << (uses.direction ? "" : " (not used)") << '\n'
            << "  colour         " << ColourWord(s.colour) << ", multicolour "
            << OnOff(s.multicolour) << (uses.colour ? "" : " (not used)") << '\n'
            << "  mode-17 colour " << Mode17Colour(s.mode17Colour) << " (" << s.mode17Colour
            << ")\n"
            << "  report rate    " << ReportRateHertz(s.reportRate) << " Hz (index " << s.reportRate
            << ")\n"
            << "  mode-7 switch  " << OnOff(s.mode7Switch) << ", switch 19 " << OnOff(s.switch19)
            << '\n'
            << "  second colour  " << ColourWord(s.secondColour) << " "
            << OnOff(s.secondColourSwitch) << ", third colour " << ColourWord(s.thirdColour) << " "
            << OnOff(s.thirdColourSwitch) << '\n';
}

// `settings` is not const because each pass of the profile loop decodes over the same object; on
// return it holds the last profile, not the one it came with.
void PrintText(model::LightSettings& settings, const DisplayNames& names) {
  std::cout << "Offered modes:";
  const model::ModeList modes(settings.offeredModes);
  for (int i = 0; i < modes.Size(); ++i) {
    std::cout << (i == 0 ? " " : ", ") << modes.ModeNumberAt(i) << " "
              << names.Mode(modes.ModeNumberAt(i));
  }
  std::cout << "\nPer-key colour view (DengCheck): " << OnOff(settings.perKeyModeSwitch) << '\n';
  for (int p = 0; p < device::kProfileCount; ++p) {
    // The profile must be chosen before decoding, since DecodeLighting is not handed one and takes
    // it from `settings`. PrintProfile must then run before the next pass overwrites the values.
    settings.lightingProfile = p;
    model::DecodeLighting(settings, store::ReadKeyColourSwitch(), false);
    PrintProfile(settings, names);
  }
}

// The same values as PrintProfile, with raw numbers kept beside their words so that a program need
// not parse names. Unused values are not marked where they stand; `modeUses` tells which ones
// count for this mode.
nlohmann::ordered_json ProfileJson(const model::LightSettings& s, const DisplayNames& names) {
  const model::ModeUses uses = model::UsesOfMode(s.mode);
  // nlohmann turns a braced list into an object when every element is a pair beginning with a
  // string, so each entry here must keep that shape; one that did not would turn the whole list
  // into an array. The ordered document keeps the members in the order written.
  return {{"profile", s.lightingProfile + 1},
          {"mode", s.mode},
          {"modeName", names.Mode(s.mode)},
          {"brightness", s.brightness},
          {"speed", s.speed},
          {"speedSlider", 5 - s.speed},
          {"direction", s.direction},
          {"directionName", DirectionWord(s.direction, s.mode)},
          {"colour", ColourWord(s.colour)},
          {"multicolour", s.multicolour},
          {"mode17Colour", Mode17Colour(s.mode17Colour)},
          {"mode17ColourIndex", s.mode17Colour},
          {"reportRateHz", ReportRateHertz(s.reportRate)},
          {"reportRateIndex", s.reportRate},
          {"mode7Switch", s.mode7Switch},
          {"switch19", s.switch19},
          {"secondColour", ColourWord(s.secondColour)},
          {"secondColourSwitch", s.secondColourSwitch},
          {"thirdColour", ColourWord(s.thirdColour)},
          {"thirdColourSwitch", s.thirdColourSwitch},
          {"modeUses",
           {{"brightness", uses.brightness},
            {"speed", uses.speed},
            {"direction", uses.direction},
            {"colour", uses.colour},
            {"mode17Colour", uses.mode17Colour},
            {"perKeyColours", uses.perKeyColours}}}};
}

void PrintJson(model::LightSettings& settings, const DisplayNames& names) {
  nlohmann::ordered_json json;
  // Set to an empty array first, so that a keyboard offering no modes gives [] and the member is
  // not simply absent.
  json["offeredModes"] = nlohmann::ordered_json::array();
  const model::ModeList modes(settings.offeredModes);
  for (int i = 0; i < modes.Size(); ++i) {
    const int mode = modes.ModeNumberAt(i);
    json["offeredModes"].push_back({{"mode", mode}, {"name", names.Mode(mode)}});
  }
  json["perKeyColourView"] = settings.perKeyModeSwitch;
  json["profiles"] = nlohmann::ordered_json::array();
  for (int p = 0; p < device::kProfileCount; ++p) {
    settings.lightingProfile = p;
    model::DecodeLighting(settings, store::ReadKeyColourSwitch(), false);
    // ProfileJson builds a separate value, so decoding the next profile into `settings` leaves the
    // elements already pushed unchanged.
    json["profiles"].push_back(ProfileJson(settings, names));
  }
  PrintJsonDocument(std::cout, json);
}

}  // namespace

// Reads the lighting once, then lets one of the two printers decode it profile by profile.
int LightingCommand(const Args& args) {
  // Tested before the other arguments, so whatever follows "set" is judged by LightingSetCommand,
  // which gets the list without that word.
  if (!args.empty() && args[0] == "set")
    return LightingSetCommand(Args(args.begin() + 1, args.end()));
  const bool asJson = args.size() == 1 && args[0] == "--json";
  // Arguments are judged before the keyboard is opened, so a mistyped one is reported as a usage
  // error even when no keyboard is attached.
  if (!args.empty() && !asJson) return UsageError("lighting", "unexpected '" + args[0] + "'");
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  const DisplayNames names;
  model::LightSettings settings;
  // Nothing has gone to standard output yet, so on failure a program reading the JSON gets no half
  // document, only the message on standard error and the exit code.
  if (model::ReadLightingSettings(settings, session->Commands(), false) != 0) {
    std::cerr << "zelvorctl: the keyboard did not give its information block\n";
    return kExitFailed;
  }
  if (asJson) {
    PrintJson(settings, names);
  } else {
    PrintText(settings, names);
  }
  return kExitOk;
}

}  // namespace zelvorctl
