/*
 * Moves lighting settings between the text form and the keyboard, always starting from one fresh
 * read of the keyboard's settings. ShowProfile then selects a profile in that copy and decodes its
 * values, so the loops go through the profiles on the same object. Export copies the decoded
 * values out, while import compares them with the text and sends only the differences.
 * LightingProblem checks the modes and writes nothing, so it has to be asked before
 * WriteKeyboardLighting, which does not repeat its checks.
 */
#include "text_form_lighting.hpp"

#include <algorithm>
#include <functional>

#include "command_options.hpp"
#include "commands.hpp"
#include "device/result_codes.hpp"
#include "model/lighting_changes.hpp"
#include "store/key_colour_switch.hpp"

namespace zelvorctl {
namespace {

// Any non-zero result becomes an empty optional, so callers learn that the read failed but not
// why.
std::optional<model::LightSettings> ReadSettings(device::CommandSet& commands) {
  model::LightSettings settings;
  if (model::ReadLightingSettings(settings, commands, false) != 0) return std::nullopt;
  return settings;
}

// The profile number has to be set before decoding, since DecodeLighting gets no profile of its
// own and works on the settings as they stand. What the previous profile left in the decoded
// fields must be copied out before the next call.
void ShowProfile(model::LightSettings& settings, int profile) {
  settings.lightingProfile = profile;
  model::DecodeLighting(settings, store::ReadKeyColourSwitch(), false);
}

}  // namespace

std::optional<model::ConfigurationLighting> ReadKeyboardLighting(device::CommandSet& commands) {
  std::optional<model::LightSettings> settings = ReadSettings(commands);
  if (!settings) return std::nullopt;
  model::ConfigurationLighting lighting;
  for (int p = 0; p < device::kProfileCount; ++p) {
    ShowProfile(*settings, p);
    const model::LightSettings& s = *settings;
    // The values are matched to LightingText by position, so a change in the order of its members
    // has to be followed here. The last one is left empty on export.
    lighting[p] = model::LightingText{s.mode,        s.brightness,  s.speed,
                                      s.direction,   s.colour,      s.multicolour,
                                      s.mode17Colour, s.reportRate,  std::nullopt};
  }
  return lighting;
}

std::string LightingProblem(const model::ConfigurationLighting& lighting,
                            device::CommandSet& commands) {
  const std::optional<model::LightSettings> settings = ReadSettings(commands);
  if (!settings) return "lighting: the keyboard did not give its information block";
  const model::ModeList offered(settings->offeredModes);
  for (int p = 0; p < device::kProfileCount; ++p) {
    // A profile or a mode the text leaves out asks nothing of the keyboard, so it cannot be a
    // problem.
    if (!lighting[p] || !lighting[p]->mode) continue;
    const int mode = *lighting[p]->mode;
    // Profiles count from 0 here and from 1 in the text: p = 1 gives "lighting.2.mode: ". Only the
    // first problem found is returned.
    const std::string where = "lighting." + std::to_string(p + 1) + ".mode: ";
    if (!offered.ModeIndexOf(mode)) {
      return where + "the keyboard does not offer mode " + std::to_string(mode);
    }
    if (!model::ProgramWritesMode(mode)) {
      return where + "mode " + std::to_string(mode) + " is not one the program sets";
    }
  }
  return {};
}

int WriteKeyboardLighting(const model::ConfigurationLighting& lighting,
                          device::CommandSet& commands) {
  std::optional<model::LightSettings> settings = ReadSettings(commands);
  if (!settings) return RefusedBy("the lighting", device::kNoDevice);
  for (int p = 0; p < device::kProfileCount; ++p) {
    if (!lighting[p]) continue;
    const model::LightingText& l = *lighting[p];
    model::LightSettings& s = *settings;
    ShowProfile(s, p);
    // The panel's order: the mode first; the colour before the multicolour switch, as picking a
    // colour turns it off. A value the keyboard holds already is not written, as the panel
    // writes only changes (the factory's "on" is 0xFF, the panel's 1).
    const struct {
      std::function<bool()> differs;
      const char* what;
      // The lambdas hold references to this iteration's l and s, so the table is built anew for
      // each profile and must not outlive it.
      std::function<int()> write;
    } changes[] = {
        {[&] { return l.mode && *l.mode != s.mode; }, "the mode",
         [&] { return ChangeLightMode(s, commands, *l.mode); }},
        {[&] { return l.brightness && *l.brightness != s.brightness; }, "the brightness",
         [&] { return ChangeBrightness(s, commands, *l.brightness); }},
        {[&] { return l.speed && *l.speed != s.speed; }, "the speed",
         [&] { return ChangeSpeed(s, commands, *l.speed); }},
        {[&] { return l.direction && *l.direction != s.direction; }, "the direction",
         [&] { return ChangeDirection(s, commands, *l.direction); }},
        {[&] { return l.colour && *l.colour != s.colour; }, "the colour",
         [&] { return ChangeColour(s, commands, *l.colour); }},
        {[&] { return l.multicolour && *l.multicolour != s.multicolour; },
         "the multicolour switch", [&] { return ChangeMulticolour(s, commands, *l.multicolour); }},
        {[&] { return l.mode17Colour && *l.mode17Colour != s.mode17Colour; },
         "the colour of mode 17", [&] { return ChangeMode17Colour(s, commands, *l.mode17Colour); }},
        {[&] { return l.reportRate && *l.reportRate != s.reportRate; }, "the report rate",
         [&] { return ChangeReportRate(s, commands, *l.reportRate); }},
    };
    for (const auto& c : changes) {
      // Asked just before its own write and not when the table is built, so it compares with
      // whatever the earlier writes left in s.
      if (!c.differs()) continue;
      // The first failure ends the import; values already written, also those of earlier profiles,
      // stay on the keyboard.
      if (const int result = c.write(); result != device::kOk) return RefusedBy(c.what, result);
    }
  }
  return kExitOk;
}

}  // namespace zelvorctl
