// A whole configuration as JSON text a person can read, diff and keep in version control: the
// three profiles' assignments by key name, the texts of program-launch and text assignments, and
// the macros. It holds what a profile file holds; docs/configuration.schema.json describes it.
//
// Members come in a fixed order, one to a line, and each assignment and macro action takes one
// line, so that a change to one key shows as one changed line.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "device/command_numbers.hpp"

#include "model/model.hpp"

namespace model {

inline constexpr std::string_view kConfigurationFormat = "zelvor-configuration";
inline constexpr int kConfigurationVersion = 1;

inline constexpr int kUserModeTextCount = 10;  // a profile's user lighting modes

// One LED of a user lighting mode: "RRGGBB", or "RRGGBB base" when it takes the base colour.
struct UserLedText {
  uint32_t colour = 0;
  bool followsBase = false;

  friend bool operator==(const UserLedText&, const UserLedText&) = default;
};

// One user lighting mode as the text gives it; what is left out is as the factory's file has it.
struct UserModeText {
  std::optional<std::string> name;
  std::optional<int> tool;  // 0 paint, 1 base colour
  std::optional<uint32_t> baseColour;
  std::optional<uint32_t> paintColour;
  std::map<int, UserLedText> leds;  // by LED number

  friend bool operator==(const UserModeText&, const UserModeText&) = default;
};

// A profile's user lighting modes, numbered from 0 as their file numbers them ("1" to "10" in the
// text); the modes left out, and the current mode when left out, are the factory's.
struct UserModesText {
  std::optional<int> current;
  std::map<int, UserModeText> modes;

  friend bool operator==(const UserModesText&, const UserModesText&) = default;
};

// One profile's lighting settings in the text's own section, as the lighting panel sets them; a
// value left out is left as the keyboard has it.
struct LightingText {
  std::optional<int> mode;  // the mode's number
  std::optional<int> brightness;
  std::optional<int> speed;      // 0 to 5 as stored
  std::optional<int> direction;  // 255 or 0 as stored
  std::optional<uint32_t> colour;  // as platform/colour_value.hpp holds colours; "RRGGBB" in text
  std::optional<bool> multicolour;
  std::optional<int> mode17Colour;  // 0 to 3
  std::optional<int> reportRate;    // the index 0 to 3; in Hz in the text
  std::optional<UserModesText> userModes;  // from the user lighting files, when asked for

  friend bool operator==(const LightingText&, const LightingText&) = default;
};
using ConfigurationLighting = std::array<std::optional<LightingText>, device::kProfileCount>;

struct TextFormOptions {
  // Every named key and G key of the three profiles, "default" ones too; otherwise only the
  // records that differ from a cleared table.
  bool allKeys = false;
  // Written as the "lighting" section when given.
  const ConfigurationLighting* lighting = nullptr;
};

// The text of the model. The text offsets in its records are not written: they are packed afresh
// whenever the model is written as a profile file.
std::string WriteConfigurationText(const Model& model, const TextFormOptions& options = {});

// Why a text was refused: where (line and column, or the member as "profiles.1.CapsLock") and
// what is wrong.
struct TextFormError {
  std::string where;
  std::string what;

  std::string Line() const { return where + ": " + what; }
};

struct TextFormReading {
  std::optional<Model> model;  // none when refused
  TextFormError error;
  std::optional<ConfigurationLighting> lighting;  // when the text has a "lighting" section
};

// The model a text describes: a fresh model (cleared tables, no macros) with the text's
// assignments and macros. Refused when the text is not JSON, is not this format or version, or
// names a key, macro, media or function that does not exist, gives a value of the wrong type or
// out of range, or holds more than a profile file can (100 macros, 2000 actions each, names of
// 249 characters).
TextFormReading ReadConfigurationText(std::string_view text);

}  // namespace model
