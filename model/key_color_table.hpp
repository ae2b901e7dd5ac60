// The per-key colours of each profile, indexed by LED. The keyboard is only ever given them, never
// asked: they come from the user lighting files.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "device/command_numbers.hpp"
#include "device/command_set.hpp"

namespace model {

inline constexpr std::size_t kProfileColourBytes = device::kLedCount * device::kColourSize;  // 378

class KeyColorTable {
 public:
  // 0 for a profile or LED out of range.
  uint32_t KeyColor(int profile, int led) const;
  // Ignored for a profile or LED out of range.
  void SetKeyColor(int profile, int led, uint32_t colour);
  // The profile's 126 colours as red, green, blue bytes.
  std::span<const uint8_t, kProfileColourBytes> ProfileBytes(int profile) const;

 private:
  std::array<std::array<uint8_t, kProfileColourBytes>, device::kProfileCount> colours_{};
};

// Writes one LED's colour of the profile to the keyboard (begin, write, end).
int WriteKeyColorToKeyboard(device::CommandSet& commands, const KeyColorTable& table, int profile,
                            int led);
// Writes all 126 colours of the profile to the keyboard.
int UploadKeyColors(device::CommandSet& commands, const KeyColorTable& table, int profile);

}  // namespace model
