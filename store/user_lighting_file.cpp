/*
 * Translates between the user lighting modes and the ini text of a profile's lighting file. Single
 * values are read and written directly by section and key, while changes of several values go
 * through EditFile, which loads once, edits in memory and saves once. Stored colours pass through
 * ScanNumbers, which leaves a default in place of each number it cannot read. ReadAll builds the
 * complete set of modes from either a profile's file or the program's template, so both are
 * interpreted alike.
 */
#include "store/user_lighting_file.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/atomic_file.hpp"
#include "platform/colour_value.hpp"
#include "platform/ini_file.hpp"
#include "platform/whole_file.hpp"
#include "store/user_folder.hpp"

namespace store {
namespace {

constexpr const char* kPresentSection = "PRESENTMODE";
constexpr const char* kPresentKey = "mode";
constexpr const char* kNameSection = "MODENAME";
constexpr const char* kToolKey = "tool";
constexpr const char* kBaseColourKey = "jcolor";
constexpr const char* kPaintColourKey = "color";
constexpr const char* kDefaultName = "0";
constexpr const char* kDefaultColour = "0,0,0";
// Has to agree with the defaults of KeyColour and with the starting values in ParseKeyColour: red,
// with the base-colour flag set.
constexpr const char* kDefaultKeyColourText = "255,0,0,1";

// Asks for the user paths on each call; if they are not resolved yet, this also makes the user
// folder. The profile number is not checked and goes straight into the file name.
std::filesystem::path FileOf(int profile) {
  return CurrentUserPaths().LightingFile(profile);
}

std::string ModeSection(int mode) {
  char name[32];
  std::snprintf(name, sizeof name, "Mode%d", mode);
  return name;
}

// Reads up to values.size() comma-separated decimal numbers as "%d,%d,..." does: reading stops at
// the first text that does not fit, and the numbers not read keep the values given.
void ScanNumbers(std::string_view text, std::span<int> values) {
  std::size_t i = 0;
  for (std::size_t field = 0; field < values.size(); ++field) {
    // The comma must follow the previous number directly, while spaces are allowed after it: "12,
    // 5" gives both numbers, but "12 ,5" stops after 12.
    if (field > 0) {
      if (i >= text.size() || text[i] != ',') return;
      ++i;
    }
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // A sign without a digit ends the scan, so this field and those after it keep their values.
    // The cast matters because isdigit is undefined for the negative values that bytes above 0x7F
    // may have as char.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    values[field] = platform::ParseIniInt(text.substr(start, i - start));
  }
}

// Clamps before narrowing to a byte: 300 becomes 255, where a bare cast would give 44, and -5
// becomes 0.
uint32_t ColourOfNumbers(int red, int green, int blue) {
  const auto byte = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  return platform::ColourOf(byte(red), byte(green), byte(blue));
}

// The buffer holds even three full-length ints with signs, commas and the end mark, 36 characters.
std::string ColourText(uint32_t colour) {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", platform::RedOf(colour), platform::GreenOf(colour),
                platform::BlueOf(colour));
  return text;
}

// The flag is the fourth number, as ParseKeyColour expects it: a default KeyColour becomes
// "255,0,0,1".
std::string KeyColourText(const KeyColour& key) {
  return ColourText(key.colour) + (key.followsBase ? ",1" : ",0");
}

// Numbers that are missing count as 0: "10,20" gives red 10, green 20, blue 0.
uint32_t ParseColour(std::string_view text) {
  std::array<int, 3> rgb{0, 0, 0};
  ScanNumbers(text, rgb);
  return ColourOfNumbers(rgb[0], rgb[1], rgb[2]);
}

// Numbers that are missing come from the default key colour, not from black: "0" changes only the
// red part and gives black with the flag set. A flag other than 0 counts as set.
KeyColour ParseKeyColour(std::string_view text) {
  std::array<int, 4> values{255, 0, 0, 1};
  ScanNumbers(text, values);
  return {ColourOfNumbers(values[0], values[1], values[2]), values[3] != 0};
}

bool Write(int profile, std::string_view section, std::string_view key, std::string_view value) {
  return platform::WriteIniString(FileOf(profile), section, key, value);
}

// Reads the profile's file, lets `edit` change it in memory and writes it back in one go; the
// file stays as it was when it cannot be read, `edit` refuses or the writing fails.
template <class Edit>
bool EditFile(int profile, Edit edit) {
  const std::filesystem::path path = FileOf(profile);
  std::optional<platform::IniFile> file = platform::IniFile::Load(path);
  // The order carries the guarantee: Save runs only after a successful load and an edit that
  // returned true, so a refused edit leaves its partial changes in memory, where they are dropped.
  return file && edit(*file) && file->Save(path);
}

// Stops at the first value that Set refuses; the false result then keeps EditFile from saving the
// ones already set. An empty list counts as success.
bool SetKeyColours(platform::IniFile& file, const std::string& section,
                   std::span<const LedColour> colours) {
  return std::ranges::all_of(colours, [&](const LedColour& c) {
    return file.Set(section, std::to_string(c.led), KeyColourText(c.colour));
  });
}

// Like SetKeyColours, may leave some values set when it returns false, so it belongs inside
// EditFile, which then does not save.
bool SetTools(platform::IniFile& file, const std::string& section, const UserModeTools& tools) {
  return file.Set(section, kToolKey, std::to_string(tools.tool)) &&
         file.Set(section, kBaseColourKey, ColourText(tools.baseColour)) &&
         file.Set(section, kPaintColourKey, ColourText(tools.paintColour));
}

std::string Read(int profile, std::string_view section, std::string_view key,
                 std::string_view defaultValue) {
  return platform::ReadIniString(FileOf(profile), section, key, defaultValue);
}

// The template as a profile's file holds it once copied; an unreadable template counts as a
// missing one.
std::string FactoryText() {
  const std::vector<uint8_t> bytes =
      platform::ReadWholeFile(CurrentUserPaths().lightingTemplate).value_or(std::vector<uint8_t>{});
  return CopyAsText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Fills all modes from one file already in memory. colours[m][i] belongs to leds[i], so the caller
// must keep its LED list in the same order to make sense of the result.
UserModesFile ReadAll(const platform::IniFile& file, std::span<const int> leds) {
  UserModesFile all;
  // Passed on as stored, without a check against kUserModeCount: a caller must check it before
  // using it as an index into the arrays.
  all.current = file.ReadInt(kPresentSection, kPresentKey, 0);
  for (int mode = 0; mode < kUserModeCount; ++mode) {
    const auto m = static_cast<std::size_t>(mode);
    const std::string section = ModeSection(mode);
    all.names[m] = file.ReadString(kNameSection, std::to_string(mode), kDefaultName);
    all.tools[m].tool = file.ReadInt(section, kToolKey, kToolPaint);
    all.tools[m].baseColour = ParseColour(file.ReadString(section, kBaseColourKey, kDefaultColour));
    all.tools[m].paintColour =
        ParseColour(file.ReadString(section, kPaintColourKey, kDefaultColour));
    all.colours[m].reserve(leds.size());
    for (int led : leds) {
      all.colours[m].push_back(
          ParseKeyColour(file.ReadString(section, std::to_string(led), kDefaultKeyColourText)));
    }
  }
  return all;
}

}  // namespace

// One load serves all modes, so the values come from the same state of the file, which separate
// reads could not promise if another program wrote in between.
UserModesFile ReadUserModesFile(int profile, std::span<const int> leds) {
  // A file that cannot be read reads as all defaults, as each single read would.
  return ReadAll(platform::IniFile::Load(FileOf(profile)).value_or(platform::IniFile::Parse({})),
                 leds);
}

// Shows what ResetUserModes would put into a profile's file without touching that file. The local
// string keeps the bytes alive during the call, since Parse is given only a view of them.
UserModesFile ReadFactoryUserModes(std::span<const int> leds) {
  const std::string text = FactoryText();
  return ReadAll(
      platform::IniFile::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), leds);
}

int ReadCurrentUserMode(int profile) {
  return platform::ReadIniInt(FileOf(profile), kPresentSection, kPresentKey, 0);
}

// Stores the number unchecked; it should be 0 to 9, the modes that ReadAll goes through.
bool WriteCurrentUserMode(int profile, int mode) {
  return Write(profile, kPresentSection, kPresentKey, std::to_string(mode));
}

std::string ReadUserModeName(int profile, int mode) {
  return Read(profile, kNameSection, std::to_string(mode), kDefaultName);
}

bool WriteUserModeName(int profile, int mode, std::string_view name) {
  return Write(profile, kNameSection, std::to_string(mode), name);
}

KeyColour ReadKeyColour(int profile, int mode, int led) {
  return ParseKeyColour(
      Read(profile, ModeSection(mode), std::to_string(led), kDefaultKeyColourText));
}

bool WriteKeyColour(int profile, int mode, int led, uint32_t colour, bool followsBase) {
  return Write(profile, ModeSection(mode), std::to_string(led),
               KeyColourText({colour, followsBase}));
}

// Gives one colour for each entry of leds, in that order and with repeats kept, so result[i]
// belongs to leds[i].
std::vector<KeyColour> ReadKeyColours(int profile, int mode, std::span<const int> leds) {
  // A file that cannot be read reads as all defaults, as each single read would.
  const platform::IniFile file =
      platform::IniFile::Load(FileOf(profile)).value_or(platform::IniFile::Parse({}));
  const std::string section = ModeSection(mode);
  std::vector<KeyColour> colours;
  colours.reserve(leds.size());
  for (int led : leds) {
    colours.push_back(
        ParseKeyColour(file.ReadString(section, std::to_string(led), kDefaultKeyColourText)));
  }
  return colours;
}

bool WriteKeyColours(int profile, int mode, std::span<const LedColour> colours) {
  return EditFile(profile, [&](platform::IniFile& file) {
    return SetKeyColours(file, ModeSection(mode), colours);
  });
}

UserModeTools ReadUserModeTools(int profile, int mode) {
  const std::string section = ModeSection(mode);
  UserModeTools tools;
  tools.tool = platform::ReadIniInt(FileOf(profile), section, kToolKey, kToolPaint);
  tools.baseColour = ParseColour(Read(profile, section, kBaseColourKey, kDefaultColour));
  tools.paintColour = ParseColour(Read(profile, section, kPaintColourKey, kDefaultColour));
  return tools;
}

bool WriteUserModeTools(int profile, int mode, const UserModeTools& tools) {
  return EditFile(
      profile, [&](platform::IniFile& file) { return SetTools(file, ModeSection(mode), tools); });
}

// Uses a single EditFile for both parts, so they are saved together or not at all; calling
// WriteUserModeTools and WriteKeyColours in turn could store the first and fail on the second.
bool WriteToolsAndKeyColours(int profile, int mode, const UserModeTools& tools,
                             std::span<const LedColour> colours) {
  return EditFile(profile, [&](platform::IniFile& file) {
    const std::string section = ModeSection(mode);
    return SetTools(file, section, tools) && SetKeyColours(file, section, colours);
  });
}

// Does not load the present file, so it can also replace one that cannot be read. The current
// mode, the names and the tools are replaced along with the colours. The text is prepared as for a
// new user folder, so the result matches a freshly made lighting file.
bool ResetUserModes(int profile) {
  const std::string text = FactoryText();
  return platform::WriteFileAtomically(
      FileOf(profile), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace store
