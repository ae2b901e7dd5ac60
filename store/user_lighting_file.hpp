// The user lighting files: for each profile, UserDengColor_<profile>.userd in the user's folder,
// holding ten named user lighting modes with a colour and base-colour flag per LED, a painting
// tool, a base colour and a paint colour each, and which mode is current.
//
//   [PRESENTMODE] mode=<current user mode>
//   [MODENAME]    <mode>=<name>
//   [Mode<n>]     <LED>=<red>,<green>,<blue>,<flag>  tool=<0|1>  jcolor=<r>,<g>,<b>
//   color=<r>,<g>,<b>
//
// Every operation forms the file name, reads or writes one value and closes; nothing is cached.
// A missing file, section or key reads as its default. Colours are red + green * 256 +
// blue * 65536.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace store {

inline constexpr int kUserModeCount = 10;
inline constexpr uint32_t kDefaultKeyColour = 0x0000FF;  // red

struct KeyColour {
  uint32_t colour = kDefaultKeyColour;
  bool followsBase = true;  // the key takes the base colour

  friend bool operator==(const KeyColour&, const KeyColour&) = default;
};

inline constexpr int kToolPaint = 0;
inline constexpr int kToolBase = 1;

struct UserModeTools {
  int tool = kToolPaint;
  uint32_t baseColour = 0;
  uint32_t paintColour = 0;

  friend bool operator==(const UserModeTools&, const UserModeTools&) = default;
};

// Default 0.
int ReadCurrentUserMode(int profile);
bool WriteCurrentUserMode(int profile, int mode);

// Default "0".
std::string ReadUserModeName(int profile, int mode);
bool WriteUserModeName(int profile, int mode, std::string_view name);

// Default red with the flag set.
KeyColour ReadKeyColour(int profile, int mode, int led);
bool WriteKeyColour(int profile, int mode, int led, uint32_t colour, bool followsBase);
// The colours of several LEDs of one user mode, from one reading of the file.
std::vector<KeyColour> ReadKeyColours(int profile, int mode, std::span<const int> leds);

struct LedColour {
  int led = 0;
  KeyColour colour;
};
// The colours of several LEDs of one user mode in one writing of the file; false when it could
// not be read or written (the file is then unchanged).
bool WriteKeyColours(int profile, int mode, std::span<const LedColour> colours);

// Default tool 0, both colours black.
UserModeTools ReadUserModeTools(int profile, int mode);
// The tool and both colours in one writing of the file.
bool WriteUserModeTools(int profile, int mode, const UserModeTools& tools);
// The tools and the colours of several LEDs of one user mode in one writing of the file.
bool WriteToolsAndKeyColours(int profile, int mode, const UserModeTools& tools,
                             std::span<const LedColour> colours);

// A whole user lighting file read at once: what the reads above give, for the LEDs asked for.
struct UserModesFile {
  int current = 0;
  std::array<std::string, kUserModeCount> names;
  std::array<UserModeTools, kUserModeCount> tools;
  std::array<std::vector<KeyColour>, kUserModeCount> colours;  // in the order of the LEDs asked
};
UserModesFile ReadUserModesFile(int profile, std::span<const int> leds);
// The same of the program's template, as ResetUserModes copies it.
UserModesFile ReadFactoryUserModes(std::span<const int> leds);

// Replaces the profile's file by a text copy of the program's template (see CopyAsText); a missing
// template leaves an empty file, which reads as all defaults.
bool ResetUserModes(int profile);

}  // namespace store
