/*
 * Carries out single lighting edits, each storing the new value in the settings and then writing
 * the matching bytes to the lighting profile's block on the keyboard. The setting stays changed
 * even if the write fails, so callers must look at the returned result. The Change functions leave
 * the copy in settings.blocks alone; RestoreDefaultLighting overwrites the start of that copy and
 * decodes the named values from it.
 */
#include "model/lighting_changes.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "device/exchanges.hpp"
#include "device/result_codes.hpp"
#include "platform/colour_value.hpp"

namespace model {
namespace {

namespace offset = device::settings_offset;

// The writes of one change, in order, in one exchange of the lighting profile's block.
int WriteFields(const LightSettings& settings, device::CommandSet& commands,
                std::initializer_list<device::SettingField> writes) {
  // The fields point at bytes held by the calling function, which must stay alive until this
  // returns.
  return device::WriteSettings(commands, settings.lightingProfile, {writes.begin(), writes.size()});
}

int WriteByte(const LightSettings& settings, device::CommandSet& commands, int fieldOffset,
              int value) {
  // Keeps the low eight bits and checks no range: 300 would go out as 44.
  const uint8_t byte = static_cast<uint8_t>(value);
  return WriteFields(settings, commands, {{fieldOffset, {&byte, 1}}});
}

}  // namespace

bool ProgramWritesMode(int mode) {
  return LightingModeOf(mode).written;
}

int ChangeLightMode(LightSettings& settings, device::CommandSet& commands, int mode) {
  settings.mode = mode;
  // A mode the program does not write is still recorded as current, but nothing is sent and the
  // result is success.
  if (!ProgramWritesMode(mode)) return device::kOk;
  const uint8_t modeByte = static_cast<uint8_t>(mode);
  const uint8_t multicolour = settings.multicolour ? 1 : 0;
  if (!LightingModeOf(mode).multicolourWithMode) {
    return WriteFields(settings, commands, {{offset::kMode, {&modeByte, 1}}});
  }
  return WriteFields(settings, commands,
                     {{offset::kMode, {&modeByte, 1}}, {offset::kMulticolour, {&multicolour, 1}}});
}

int ChangeBrightness(LightSettings& settings, device::CommandSet& commands, int brightness) {
  settings.brightness = brightness;
  return WriteByte(settings, commands, offset::kBrightness, brightness);
}

// Takes the speed as stored, not as the slider shows it: slider position 4 has to arrive here as
// 1.
int ChangeSpeed(LightSettings& settings, device::CommandSet& commands, int speed) {
  settings.speed = speed;
  return WriteByte(settings, commands, offset::kSpeed, speed);
}

int ChangeDirection(LightSettings& settings, device::CommandSet& commands, int direction) {
  settings.direction = direction;
  return WriteByte(settings, commands, offset::kDirection, direction);
}

int ChangeColour(LightSettings& settings, device::CommandSet& commands, uint32_t colour) {
  // Choosing a colour ends multicolour, so both fields go out in one exchange, the switch first.
  settings.multicolour = false;
  settings.colour = colour;
  const uint8_t off = 0;
  const std::array<uint8_t, 3> rgb = platform::ColourBytes(colour);
  return WriteFields(settings, commands,
                     {{offset::kMulticolour, {&off, 1}}, {offset::kColour, rgb}});
}

int ChangeMulticolour(LightSettings& settings, device::CommandSet& commands, bool multicolour) {
  settings.multicolour = multicolour;
  // On is written as 1, while the default block holds 0xFF there; decoding accepts any non-zero
  // byte as on.
  return WriteByte(settings, commands, offset::kMulticolour, multicolour ? 1 : 0);
}

int ChangeMode17Colour(LightSettings& settings, device::CommandSet& commands, int choice) {
  settings.mode17Colour = choice;
  return WriteByte(settings, commands, offset::kMode17Colour, choice);
}

int ChangeReportRate(LightSettings& settings, device::CommandSet& commands, int index) {
  settings.reportRate = index;
  return WriteByte(settings, commands, offset::kReportRate, index);
}

int RestoreDefaultLighting(LightSettings& settings, device::CommandSet& commands) {
  device::SettingsBlock& block = settings.blocks[static_cast<std::size_t>(
      std::clamp(settings.lightingProfile, 0, device::kProfileCount - 1))];
  // Replaces just the leading bytes; any that follow in the block keep their values.
  std::ranges::copy(kDefaultLightingBlock, block.begin());
  // Passing the switch's own value with attachLoad false leaves it unchanged: true sets true
  // again, and false reaches neither branch.
  DecodeLighting(settings, settings.perKeyModeSwitch, /*attachLoad=*/false);
  return WriteFields(settings, commands, {{offset::kMode, kDefaultLightingBlock}});
}

}  // namespace model
