/*
 * Turns a profile's user lighting modes into a sparse text and back, with the factory's modes as
 * the baseline in both directions. A value left out on reading therefore comes back as the
 * factory's on writing. The file's and the factory's colours are both read in UserModeLeds order,
 * so one index means the same LED in either.
 */
#include "model/user_modes_text.hpp"

#include <vector>

#include "model/user_mode_colours.hpp"
#include "store/user_lighting_file.hpp"

namespace model {
namespace {

UserModeText ModeText(const store::UserModesFile& file, const store::UserModesFile& factory,
                      std::size_t m, bool all) {
  UserModeText text;
  if (all || file.names[m] != factory.names[m]) text.name = file.names[m];
  const store::UserModeTools& tools = file.tools[m];
  const store::UserModeTools& factoryTools = factory.tools[m];
  if (all || tools.tool != factoryTools.tool) text.tool = tools.tool;
  if (all || tools.baseColour != factoryTools.baseColour) text.baseColour = tools.baseColour;
  if (all || tools.paintColour != factoryTools.paintColour) text.paintColour = tools.paintColour;
  const std::vector<int>& leds = UserModeLeds();
  for (std::size_t i = 0; i < leds.size(); ++i) {
    const store::KeyColour& colour = file.colours[m][i];
    if (all || colour != factory.colours[m][i]) {
      text.leds[leds[i]] = {colour.colour, colour.followsBase};
    }
  }
  return text;
}

}  // namespace

UserModesText ReadUserModesText(int profile, bool all) {
  const store::UserModesFile file = store::ReadUserModesFile(profile, UserModeLeds());
  const store::UserModesFile factory = store::ReadFactoryUserModes(UserModeLeds());
  UserModesText text;
  // The raw number is compared but the checked one is stored: with a factory mode of 0, a file
  // recording 12 gives an explicit 0.
  if (all || file.current != factory.current) text.current = KnownUserMode(file.current);
  for (int mode = 0; mode < store::kUserModeCount; ++mode) {
    UserModeText written = ModeText(file, factory, static_cast<std::size_t>(mode), all);
    // A mode with no field set gets no entry, which WriteUserModesText takes as the factory's
    // mode.
    if (written != UserModeText{}) text.modes[mode] = std::move(written);
  }
  return text;
}

bool WriteUserModesText(int profile, const UserModesText& text) {
  const std::vector<int>& leds = UserModeLeds();
  const store::UserModesFile file = store::ReadUserModesFile(profile, leds);
  const store::UserModesFile factory = store::ReadFactoryUserModes(leds);
  for (int mode = 0; mode < store::kUserModeCount; ++mode) {
    const auto m = static_cast<std::size_t>(mode);
    const auto given = text.modes.find(mode);
    const UserModeText wanted = given != text.modes.end() ? given->second : UserModeText{};
    const std::string name = wanted.name.value_or(factory.names[m]);
    if (name != file.names[m] && !store::WriteUserModeName(profile, mode, name)) return false;
    store::UserModeTools tools = factory.tools[m];
    if (wanted.tool) tools.tool = *wanted.tool;
    if (wanted.baseColour) tools.baseColour = *wanted.baseColour;
    if (wanted.paintColour) tools.paintColour = *wanted.paintColour;
    std::vector<store::LedColour> colours;
    for (std::size_t i = 0; i < leds.size(); ++i) {
      store::KeyColour colour = factory.colours[m][i];
      if (const auto led = wanted.leds.find(leds[i]); led != wanted.leds.end()) {
        colour = {led->second.colour, led->second.followsBase};
      }
      // Compared with the file, not the factory, so an LED painted in the file but absent from the
      // text is written back to its factory colour.
      if (colour != file.colours[m][i]) colours.push_back({leds[i], colour});
    }
    const bool toolsDiffer = tools != file.tools[m];
    // Changed tools take the LED changes along, even when there are none; the next branch writes
    // LEDs alone.
    if (toolsDiffer && !store::WriteToolsAndKeyColours(profile, mode, tools, colours)) return false;
    if (!toolsDiffer && !colours.empty() && !store::WriteKeyColours(profile, mode, colours)) {
      return false;
    }
  }
  const int current = text.current.value_or(factory.current);
  // Reached only once every mode is written; a matching current mode succeeds without a write.
  return current == file.current || store::WriteCurrentUserMode(profile, current);
}

}  // namespace model
