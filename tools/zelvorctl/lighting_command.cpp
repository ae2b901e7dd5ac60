// zelvorctl lighting: the lighting of each profile as the lighting panel would show it.
#include <cstdio>
#include <iostream>

#include "attached_keyboard.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "model/light_settings.hpp"
#include "platform/colour_value.hpp"
#include "store/key_colour_switch.hpp"

namespace zelvorctl {
namespace {

constexpr const char* kMode17Colours[] = {"red", "yellow", "green", "blue"};

std::string Colour(uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", platform::RedOf(colour),
                platform::GreenOf(colour), platform::BlueOf(colour));
  return text;
}

const char* OnOff(bool on) {
  return on ? "on" : "off";
}

void PrintProfile(const model::LightSettings& s, const DisplayNames& names) {
  const model::ModeUses uses = model::UsesOfMode(s.mode);
  std::cout << "\nProfile " << s.lightingProfile + 1 << ": mode " << s.mode << " ("
            << names.Mode(s.mode) << ")\n"
            << "  brightness     " << s.brightness << (uses.brightness ? "" : " (not used)") << '\n'
            << "  speed          " << s.speed << " (slider " << 5 - s.speed << ")"
            << (uses.speed ? "" : " (not used)") << '\n'
            << "  direction      " << s.direction << (uses.direction ? "" : " (not used)") << '\n'
            << "  colour         " << Colour(s.colour) << ", multicolour " << OnOff(s.multicolour)
            << (uses.colour ? "" : " (not used)") << '\n'
            << "  mode-17 colour "
            << (s.mode17Colour >= 0 && s.mode17Colour < 4 ? kMode17Colours[s.mode17Colour] : "?")
            << " (" << s.mode17Colour << ")\n"
            << "  report rate    " << s.reportRate << '\n'
            << "  mode-7 switch  " << OnOff(s.mode7Switch) << ", switch 19 " << OnOff(s.switch19)
            << '\n'
            << "  second colour  " << Colour(s.secondColour) << " " << OnOff(s.secondColourSwitch)
            << ", third colour " << Colour(s.thirdColour) << " " << OnOff(s.thirdColourSwitch)
            << '\n';
}

}  // namespace

int LightingCommand(const Args& args) {
  if (!args.empty()) {
    std::cerr << "zelvorctl lighting: takes no arguments\n";
    return kExitUsage;
  }
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  const DisplayNames names;
  model::LightSettings settings;
  if (model::ReadLightingSettings(settings, session->Commands(), false) != 0) {
    std::cerr << "zelvorctl: the keyboard did not give its information block\n";
    return kExitFailed;
  }
  std::cout << "Offered modes:";
  const model::ModeList modes(settings.offeredModes);
  for (int i = 0; i < modes.Size(); ++i) {
    std::cout << (i == 0 ? " " : ", ") << modes.ModeNumberAt(i) << " "
              << names.Mode(modes.ModeNumberAt(i));
  }
  std::cout << "\nPer-key colour view (DengCheck): " << OnOff(settings.perKeyModeSwitch) << '\n';
  for (int p = 0; p < device::kProfileCount; ++p) {
    settings.lightingProfile = p;
    model::DecodeLighting(settings, store::ReadKeyColourSwitch(), false);
    PrintProfile(settings, names);
  }
  return kExitOk;
}

}  // namespace zelvorctl
