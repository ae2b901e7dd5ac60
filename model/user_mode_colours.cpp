/*
 * Reads user lighting modes through the store functions and copies a mode's colours into a key
 * colour table. The list from UserModeLeds ties the steps together: colours are asked for in its
 * order, matched back by the same index, and then kept by LED number.
 */
#include "model/user_mode_colours.hpp"

#include <vector>

#include "model/key_positions.hpp"

namespace model {

const std::vector<int>& UserModeLeds() {
  // Built once, on the first call; the language makes that initialisation thread-safe, which
  // callers on any thread rely on.
  static const std::vector<int> leds = [] {
    std::vector<int> all;
    all.reserve(KeyPositionTable.size() + 1);
    for (const KeyPosition& key : KeyPositionTable) all.push_back(key.Led);
    all.push_back(kFnLed);
    return all;
  }();
  return leds;
}

int KnownUserMode(int mode) {
  return mode >= 0 && mode < store::kUserModeCount ? mode : 0;
}

UserModeColours ReadUserModeColours(int profile, int mode) {
  UserModeColours read;
  read.mode = mode;
  const std::vector<int>& leds = UserModeLeds();
  const std::vector<store::KeyColour> colours = store::ReadKeyColours(profile, mode, leds);
  for (std::size_t i = 0; i < leds.size(); ++i) {
    const auto led = static_cast<std::size_t>(leds[i]);
    read.colours[led] = colours[i].colour;
    read.followsBase[led] = colours[i].followsBase;
  }
  read.tools = store::ReadUserModeTools(profile, mode);
  return read;
}

void PutUserModeColours(const UserModeColours& colours, int profile, KeyColorTable& table) {
  for (int led : UserModeLeds()) {
    table.SetKeyColor(profile, led, colours.colours[static_cast<std::size_t>(led)]);
  }
}

ProfileUserModes ReadProfileUserModes(int profile) {
  ProfileUserModes modes;
  modes.profile = profile;
  for (int mode = 0; mode < store::kUserModeCount; ++mode) {
    modes.names[static_cast<std::size_t>(mode)] = store::ReadUserModeName(profile, mode);
  }
  // The recorded mode is checked before it is used: with ten modes, a recorded 10 or -1 loads mode
  // 0.
  modes.current = ReadUserModeColours(profile, KnownUserMode(store::ReadCurrentUserMode(profile)));
  return modes;
}

}  // namespace model
