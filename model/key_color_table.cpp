/*
 * Holds the colours as packed bytes, three to an LED, and sends them to the keyboard by single LED
 * or by whole profile. Setting a colour changes memory only; the keyboard gets it when one of the
 * two write functions runs.
 */
#include "model/key_color_table.hpp"

#include "device/exchanges.hpp"
#include "platform/colour_value.hpp"

namespace model {
namespace {

// The colour getter and setter index the arrays unchecked, so they depend on this test.
bool InRange(int profile, int led) {
  return profile >= 0 && profile < device::kProfileCount && led >= 0 && led < device::kLedCount;
}

}  // namespace

uint32_t KeyColorTable::KeyColor(int profile, int led) const {
  if (!InRange(profile, led)) return 0;
  return platform::ColourAt(colours_[static_cast<std::size_t>(profile)],
                            static_cast<std::size_t>(led) * device::kColourSize);
}

void KeyColorTable::SetKeyColor(int profile, int led, uint32_t colour) {
  if (!InRange(profile, led)) return;
  const auto rgb = platform::ColourBytes(colour);
  std::copy(rgb.begin(), rgb.end(),
            colours_[static_cast<std::size_t>(profile)].begin() +
                static_cast<std::ptrdiff_t>(led) * device::kColourSize);
}

std::span<const uint8_t, kProfileColourBytes> KeyColorTable::ProfileBytes(int profile) const {
  // Unlike the getter and setter, at() throws std::out_of_range for a bad profile; a negative one
  // becomes a huge index and throws too.
  return colours_.at(static_cast<std::size_t>(profile));
}

int WriteKeyColorToKeyboard(device::CommandSet& commands, const KeyColorTable& table, int profile,
                            int led) {
  const auto rgb = platform::ColourBytes(table.KeyColor(profile, led));
  return device::WriteKeyColor(commands, profile, led, rgb);
}

int UploadKeyColors(device::CommandSet& commands, const KeyColorTable& table, int profile) {
  // The bytes are fetched before the call is made, so a bad profile throws before any command is
  // sent.
  return device::WriteProfileColors(commands, profile, table.ProfileBytes(profile));
}

}  // namespace model
