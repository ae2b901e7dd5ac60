#include "model/light_settings.hpp"

#include <algorithm>

#include "device/result_codes.hpp"
#include "store/key_colour_switch.hpp"

namespace model {
namespace {

namespace offset = device::settings_offset;

uint32_t ColourAt(const device::SettingsBlock& block, int at) {
  return ColourOf(block[at], block[at + 1], block[at + 2]);
}

bool InRange(int mode, int first, int last) {
  return mode >= first && mode <= last;
}

}  // namespace

void DecodeLighting(LightSettings& s, bool storedKeyColourSwitch, bool attachLoad) {
  const device::SettingsBlock& block = s.blocks[static_cast<std::size_t>(
      std::clamp(s.lightingProfile, 0, device::kProfileCount - 1))];
  s.mode = block[offset::kMode];
  s.brightness = block[offset::kBrightness];
  s.speed = block[offset::kSpeed];
  s.direction = block[offset::kDirection];
  s.multicolour = block[offset::kMulticolour] != 0;
  s.colour = ColourAt(block, offset::kColour);
  s.reportRate = std::min<int>(block[offset::kReportRate], kMaxReportRate);
  s.mode17Colour = block[offset::kMode17Colour];
  if (s.mode == kMode7 && block[offset::kMode7Switch] <= 1) {
    s.mode7Switch = block[offset::kMode7Switch] != 0;
  }
  if (block[offset::kSwitch19] <= 1) s.switch19 = block[offset::kSwitch19] != 0;
  s.secondColour = ColourAt(block, offset::kSecondColour);
  s.secondColourSwitch = block[offset::kSecondColourSwitch] != 0;
  s.thirdColour = ColourAt(block, offset::kThirdColour);
  s.thirdColourSwitch = block[offset::kThirdColourSwitch] != 0;
  if (storedKeyColourSwitch) {
    s.perKeyModeSwitch = true;
  } else if (attachLoad) {
    s.perKeyModeSwitch = false;
  }
}

int ReadLightingSettings(LightSettings& settings, device::CommandSet& commands, bool attachLoad) {
  settings.offeredModes.fill(0);
  device::DeviceInfo info;
  const device::SettingsReads reads = device::ReadSettingsBlocks(commands, info, settings.blocks);
  if (reads.infoResult != device::kOk) return -1;
  settings.offeredModes = info.offeredModes;
  DecodeLighting(settings, store::ReadKeyColourSwitch(), attachLoad);
  return 0;
}

ModeList::ModeList(std::span<const uint8_t, device::kOfferedModeSlots> offeredModes) {
  for (uint8_t mode : offeredModes) {
    if (mode != 0) modes_[static_cast<std::size_t>(size_++)] = mode;
  }
}

std::optional<int> ModeList::ModeIndexOf(int mode) const {
  for (int i = 0; i < size_; ++i) {
    if (modes_[static_cast<std::size_t>(i)] == mode) return i;
  }
  return std::nullopt;
}

int ModeList::ModeNumberAt(int index) const {
  return index >= 0 && index < size_ ? modes_[static_cast<std::size_t>(index)] : 0;
}

ModeUses UsesOfMode(int mode) {
  ModeUses uses;
  uses.brightness = InRange(mode, 1, 18) || mode == kPerKeyColourMode;
  uses.speed = InRange(mode, 1, 5) || InRange(mode, 7, 15);
  uses.direction = InRange(mode, 1, 3) || mode == 12 || mode == 18;
  uses.colour = InRange(mode, 1, 3) || InRange(mode, 5, 10) || InRange(mode, 13, 16);
  uses.mode17Colour = mode == kMode17;
  uses.perKeyColours = mode == kPerKeyColourMode;
  return uses;
}

}  // namespace model
