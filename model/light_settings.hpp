// The keyboard's lighting as the lighting panel sees it: the modes the firmware offers, the three
// profiles' settings blocks as read, and the named values of the lighting profile's block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "device/command_numbers.hpp"
#include "device/command_set.hpp"
#include "device/device_info.hpp"
#include "device/exchanges.hpp"
#include "model/lighting_modes.hpp"

namespace model {

inline constexpr int kMaxReportRate = 3;

struct LightSettings {
  std::array<uint8_t, device::kOfferedModeSlots> offeredModes{};  // 0 = empty slot
  std::array<device::SettingsBlock, device::kProfileCount> blocks{};
  int lightingProfile = 0;  // the profile shown and edited, and of per-key colour writes

  int mode = 0;
  int brightness = 0;  // 0 to 5
  int speed = 0;       // 0 to 5 as stored; the slider shows 5 - speed
  int direction = 0;   // 255 or 0
  bool multicolour = false;
  uint32_t colour = 0;   // colours as platform/colour_value.hpp holds them
  int reportRate = 0;    // 0 to 3
  int mode17Colour = 0;  // 0 red, 1 yellow, 2 green, 3 blue
  bool mode7Switch = false;
  bool switch19 = false;
  uint32_t secondColour = 0;
  bool secondColourSwitch = false;
  uint32_t thirdColour = 0;
  bool thirdColourSwitch = false;
  bool perKeyModeSwitch = false;  // the lighting view's "DengCheck"
};

// Sets the named values from the lighting profile's block. The per-key mode switch turns on when
// the stored switch is on; otherwise it turns off only at the load after an attach.
void DecodeLighting(LightSettings& settings, bool storedKeyColourSwitch, bool attachLoad);

// Reads the offered modes and the three blocks from the keyboard and decodes them with the stored
// "DengCheck". 0, or -1 when the information block cannot be read: the offered modes are then
// empty and nothing else changes.
int ReadLightingSettings(LightSettings& settings, device::CommandSet& commands, bool attachLoad);

// The same in two halves, for a read made on one thread and taken in on another: what the
// keyboard gave (any thread), then the settings take it in as ReadLightingSettings does.
struct LightingRead {
  device::SettingsReads reads;
  device::DeviceInfo info;
  std::array<device::SettingsBlock, device::kProfileCount> blocks{};  // those reads.blockRead marks
};
LightingRead ReadLighting(device::CommandSet& commands);
int TakeLightingRead(LightSettings& settings, const LightingRead& read, bool attachLoad);

// Whether the keyboard's information block offers the per-key colour mode.
bool OffersPerKeyColourMode(std::span<const uint8_t, device::kOfferedModeSlots> offeredModes);

// Where a field of a profile's block lies in the keyboard's settings storage.
constexpr int LightingWriteAddress(int profile, int fieldOffset) {
  return device::SettingsAddress(profile, fieldOffset);
}

// Bytes 0 to 34 of a block as "restore the default lighting" writes them: mode 1, brightness 5,
// speed 3, direction 0, multicolour on, colour white, everything else 0.
inline constexpr std::array<uint8_t, device::kSettingsBlockWriteSize> kDefaultLightingBlock = {
    0x01, 0x05, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};

// The mode list: the non-zero offered modes in the keyboard's order.
class ModeList {
 public:
  explicit ModeList(std::span<const uint8_t, device::kOfferedModeSlots> offeredModes);
  int Size() const { return size_; }
  // The first index holding the mode; none when the keyboard does not offer it.
  std::optional<int> ModeIndexOf(int mode) const;
  // The mode at an index; 0 when out of range.
  int ModeNumberAt(int index) const;

 private:
  std::array<uint8_t, device::kOfferedModeSlots> modes_{};
  int size_ = 0;
};

// Which values of the lighting panel a mode uses, as its record says.
struct ModeUses {
  bool brightness = false;
  bool speed = false;
  bool direction = false;
  bool colour = false;  // colour and multicolour
  bool mode17Colour = false;
  bool perKeyColours = false;
};
ModeUses UsesOfMode(int mode);

}  // namespace model
