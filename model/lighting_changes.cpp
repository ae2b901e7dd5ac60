#include "model/lighting_changes.hpp"

#include <array>
#include <initializer_list>
#include <span>

#include "device/exchanges.hpp"
#include "device/result_codes.hpp"
#include "platform/colour_value.hpp"

namespace model {
namespace {

namespace offset = device::settings_offset;

struct FieldWrite {
  int fieldOffset;
  std::span<const uint8_t> bytes;
};

// The writes of one change, in order, between one begin and one end, all sent whatever the
// others answered. The result is the first failure among the begin, the writes and the end.
int WriteFields(const LightSettings& settings, device::CommandSet& commands,
                std::initializer_list<FieldWrite> writes) {
  auto lock = commands.LockExchange();
  int result = commands.CmdBegin();
  for (const FieldWrite& w : writes) {
    const int written = commands.CmdWriteSettings(
        w.bytes, LightingWriteAddress(settings.lightingProfile, w.fieldOffset));
    if (result == device::kOk) result = written;
  }
  const int ended = commands.CmdEnd();
  return result == device::kOk ? ended : result;
}

int WriteByte(const LightSettings& settings, device::CommandSet& commands, int fieldOffset,
              int value) {
  const uint8_t byte = static_cast<uint8_t>(value);
  return WriteFields(settings, commands, {{fieldOffset, {&byte, 1}}});
}

}  // namespace

bool ProgramWritesMode(int mode) {
  return LightingModeOf(mode).written;
}

int ChangeLightMode(LightSettings& settings, device::CommandSet& commands, int mode) {
  settings.mode = mode;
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

int ChangeSpeed(LightSettings& settings, device::CommandSet& commands, int speed) {
  settings.speed = speed;
  return WriteByte(settings, commands, offset::kSpeed, speed);
}

int ChangeDirection(LightSettings& settings, device::CommandSet& commands, int direction) {
  settings.direction = direction;
  return WriteByte(settings, commands, offset::kDirection, direction);
}

int ChangeColour(LightSettings& settings, device::CommandSet& commands, uint32_t colour) {
  settings.multicolour = false;
  settings.colour = colour;
  const uint8_t off = 0;
  const std::array<uint8_t, 3> rgb = platform::ColourBytes(colour);
  return WriteFields(settings, commands,
                     {{offset::kMulticolour, {&off, 1}}, {offset::kColour, rgb}});
}

int ChangeMulticolour(LightSettings& settings, device::CommandSet& commands, bool multicolour) {
  settings.multicolour = multicolour;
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

}  // namespace model
