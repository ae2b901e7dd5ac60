/*
 * Loads one user lighting mode: colours go into the caller's table, while the base-colour flags,
 * tools and mode number come back in the result.
 */
#include "model/user_mode_colours.hpp"

#include <vector>

#include "model/key_positions.hpp"

namespace model {
namespace {

// The lights a user mode colours: every key button's and Fn's.
std::vector<int> UserModeLeds() {
  std::vector<int> leds;
  leds.reserve(KeyPositionTable.size() + 1);
  for (const KeyPosition& key : KeyPositionTable) leds.push_back(key.Led);
  leds.push_back(kFnLed);
  return leds;
}

}  // namespace

UserModeColours LoadUserModeColours(int profile, KeyColorTable& table) {
  return LoadUserModeColours(profile, store::ReadCurrentUserMode(profile), table);
}

UserModeColours LoadUserModeColours(int profile, int mode, KeyColorTable& table) {
  UserModeColours loaded;
  loaded.mode = mode;
  const std::vector<int> leds = UserModeLeds();
  const std::vector<store::KeyColour> colours = store::ReadKeyColours(profile, mode, leds);
  // Pairs colours[i] with leds[i], so the list walked here must be the one passed to
  // ReadKeyColours.
  for (std::size_t i = 0; i < leds.size(); ++i) {
    table.SetKeyColor(profile, leds[i], colours[i].colour);
    // Indexed by LED number, not by i; LEDs outside the list keep false.
    loaded.followsBase[static_cast<std::size_t>(leds[i])] = colours[i].followsBase;
  }
  loaded.tools = store::ReadUserModeTools(profile, mode);
  return loaded;
}

}  // namespace model
