// The lights of one family of level effects: for every LED a level and a colour number. A lit
// key starts at full level and fades step by step; it shows the wheel's colour of its number
// (multicolour) or the lighting colour, scaled by its level.
#pragma once

#include <array>
#include <cstdint>

#include "model/light_settings.hpp"
#include "model/preview/level_curves.hpp"
#include "model/preview/preview_keys.hpp"
#include "model/preview/preview_random.hpp"
#include "model/preview/wavefront_planes.hpp"

namespace model {

// A random colour number is the generator's number modulo this: 0..254.
inline constexpr int kRandomColourRange = 255;

class LedLevels {
 public:
  void Clear();
  // Full level and the colour number.
  void Light(PreviewKey key, uint8_t colourNumber);
  // Full level; the colour number stays.
  void Light(PreviewKey key);
  uint8_t Level(PreviewKey key) const { return levels_[key.Led()]; }

  // Lights every key in a grid cell that is set in the planes, column by column; with
  // multicolour each cell draws a random colour number.
  void LightCells(const WavefrontPlanes& planes, bool multicolour, SeededRandom& random);

  // Every key button fades by the table and shows its colour at its new level.
  void DecayAndDraw(const DecayTable& decay, const LightSettings& settings, PreviewFrame& frame);

 private:
  std::array<uint8_t, device::kLedCount> levels_{};
  std::array<uint8_t, device::kLedCount> colourNumbers_{};
};

}  // namespace model
