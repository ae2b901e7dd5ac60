/*
 * Reads the lighting blocks from the keyboard and unpacks the shown profile's block into named
 * values. ReadLighting fills a separate result without touching the settings; TakeLightingRead
 * then merges that result and decodes it. The per-key switch follows the stored switch, not the
 * block. ModeList and UsesOfMode tell which modes are offered and which values a mode takes.
 */
#include "model/light_settings.hpp"

#include <algorithm>

#include "device/result_codes.hpp"
#include "platform/colour_value.hpp"
#include "store/key_colour_switch.hpp"

namespace model {
namespace {

namespace offset = device::settings_offset;
using platform::ColourAt;

}  // namespace

void DecodeLighting(LightSettings& s, bool storedKeyColourSwitch, bool attachLoad) {
  // An out-of-range profile is pulled to the nearest block: -1 decodes block 0, and 7 decodes the
  // last one.
  const device::SettingsBlock& block = s.blocks[static_cast<std::size_t>(
      std::clamp(s.lightingProfile, 0, device::kProfileCount - 1))];
  s.mode = block[offset::kMode];
  s.brightness = block[offset::kBrightness];
  s.speed = block[offset::kSpeed];
  s.direction = block[offset::kDirection];
  s.multicolour = block[offset::kMulticolour] != 0;
  s.colour = ColourAt(block, offset::kColour);
  // Capped to the highest known index, so a byte of 9 becomes 3.
  s.reportRate = std::min<int>(block[offset::kReportRate], kMaxReportRate);
  s.mode17Colour = block[offset::kMode17Colour];
  // A byte above 1 is not taken as a switch state, and the earlier value stays; the same holds for
  // switch19 below.
  if (LightingModeOf(s.mode).mode7Switch && block[offset::kMode7Switch] <= 1) {
    s.mode7Switch = block[offset::kMode7Switch] != 0;
  }
  if (block[offset::kSwitch19] <= 1) s.switch19 = block[offset::kSwitch19] != 0;
  s.secondColour = ColourAt(block, offset::kSecondColour);
  s.secondColourSwitch = block[offset::kSecondColourSwitch] != 0;
  s.thirdColour = ColourAt(block, offset::kThirdColour);
  s.thirdColourSwitch = block[offset::kThirdColourSwitch] != 0;
  // With the stored switch off and no attach, neither branch runs and the current value survives.
  if (storedKeyColourSwitch) {
    s.perKeyModeSwitch = true;
  } else if (attachLoad) {
    s.perKeyModeSwitch = false;
  }
}

int ReadLightingSettings(LightSettings& settings, device::CommandSet& commands, bool attachLoad) {
  return TakeLightingRead(settings, ReadLighting(commands), attachLoad);
}

LightingRead ReadLighting(device::CommandSet& commands) {
  LightingRead read;
  read.reads = device::ReadSettingsBlocks(commands, read.info, read.blocks);
  return read;
}

int TakeLightingRead(LightSettings& settings, const LightingRead& read, bool attachLoad) {
  settings.offeredModes.fill(0);
  if (read.reads.infoResult != device::kOk) return -1;
  // A block that could not be read stays as it was.
  for (std::size_t p = 0; p < settings.blocks.size(); ++p) {
    if (read.reads.blockRead[p]) settings.blocks[p] = read.blocks[p];
  }
  settings.offeredModes = read.info.offeredModes;
  // Decodes even if the shown profile's block could not be read; the values then come from the
  // block kept from before.
  DecodeLighting(settings, store::ReadKeyColourSwitch(), attachLoad);
  return 0;
}

bool OffersPerKeyColourMode(std::span<const uint8_t, device::kOfferedModeSlots> offeredModes) {
  return ModeList(offeredModes).ModeIndexOf(kPerKeyColourMode).has_value();
}

ModeList::ModeList(std::span<const uint8_t, device::kOfferedModeSlots> offeredModes) {
  for (uint8_t mode : offeredModes) {
    // Closes the gaps: slots 4, 0, 7 become modes 4, 7 with size 2, so a list index is not a slot
    // number.
    if (mode != 0) modes_[static_cast<std::size_t>(size_++)] = mode;
  }
}

std::optional<int> ModeList::ModeIndexOf(int mode) const {
  // The search stops at size_, so the unused zeros behind it never match mode 0.
  for (int i = 0; i < size_; ++i) {
    if (modes_[static_cast<std::size_t>(i)] == mode) return i;
  }
  return std::nullopt;
}

int ModeList::ModeNumberAt(int index) const {
  return index >= 0 && index < size_ ? modes_[static_cast<std::size_t>(index)] : 0;
}

ModeUses UsesOfMode(int mode) {
  const LightingMode& record = LightingModeOf(mode);
  ModeUses uses;
  uses.brightness = record.brightness;
  uses.speed = record.speed;
  uses.direction = record.direction != DirectionKind::None;
  uses.colour = record.colour != ColourPlace::None;
  uses.mode17Colour = record.mode17Colour;
  uses.perKeyColours = record.perKeyColours;
  return uses;
}

}  // namespace model
