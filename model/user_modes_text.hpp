// The user lighting modes of the configuration text: read from the profiles' user lighting files
// and written back to them as the lighting panel saves them.
#pragma once

#include "model/configuration_text.hpp"

namespace model {

// The profile's user lighting modes: what differs from the factory's file (the current mode,
// names, tools and LEDs), or everything when `all` is given.
UserModesText ReadUserModesText(int profile, bool all);

// Makes the profile's file hold the factory's user modes with the text's on top. Only what differs
// from the file is written, a user mode's tools and LEDs in one writing; false when a write failed
// (what was written before it stays).
bool WriteUserModesText(int profile, const UserModesText& text);

}  // namespace model
