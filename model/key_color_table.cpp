#include "model/key_color_table.hpp"

#include "device/exchanges.hpp"
#include "model/light_settings.hpp"

namespace model {
namespace {

bool InRange(int profile, int led) {
  return profile >= 0 && profile < device::kProfileCount && led >= 0 && led < device::kLedCount;
}

}  // namespace

uint32_t KeyColorTable::KeyColor(int profile, int led) const {
  if (!InRange(profile, led)) return 0;
  const auto& bytes = colours_[static_cast<std::size_t>(profile)];
  const std::size_t at = static_cast<std::size_t>(led) * 3;
  return ColourOf(bytes[at], bytes[at + 1], bytes[at + 2]);
}

void KeyColorTable::SetKeyColor(int profile, int led, uint32_t colour) {
  if (!InRange(profile, led)) return;
  const auto rgb = ColourBytes(colour);
  std::copy(
      rgb.begin(), rgb.end(),
      colours_[static_cast<std::size_t>(profile)].begin() + static_cast<std::ptrdiff_t>(led) * 3);
}

std::span<const uint8_t, kProfileColourBytes> KeyColorTable::ProfileBytes(int profile) const {
  return colours_.at(static_cast<std::size_t>(profile));
}

int WriteKeyColorToKeyboard(device::CommandSet& commands, const KeyColorTable& table, int profile,
                            int led) {
  const auto rgb = ColourBytes(table.KeyColor(profile, led));
  return device::WriteKeyColor(commands, profile, led, rgb);
}

int UploadKeyColors(device::CommandSet& commands, const KeyColorTable& table, int profile) {
  return device::WriteProfileColors(commands, profile, table.ProfileBytes(profile));
}

}  // namespace model
