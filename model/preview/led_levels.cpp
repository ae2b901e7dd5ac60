/*
 * Keeps the fading lights of an effect, one entry per LED. Effects light keys singly or through
 * wavefront planes, then call DecayAndDraw once a step to lower the levels and write the frame.
 * Level and colour number are stored apart, so a fade leaves the hue alone.
 */
#include "model/preview/led_levels.hpp"

#include "model/preview/colour_wheel.hpp"

namespace model {

void LedLevels::Clear() {
  levels_.fill(0);
  colourNumbers_.fill(0);
}

void LedLevels::Light(PreviewKey key, uint8_t colourNumber) {
  Light(key);
  colourNumbers_[key.Led()] = colourNumber;
}

void LedLevels::Light(PreviewKey key) {
  levels_[key.Led()] = kFullLevel;
}

void LedLevels::LightCells(const WavefrontPlanes& planes, bool multicolour, SeededRandom& random) {
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const PreviewKey key =
          PreviewGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (key.IsEmpty() || !planes.IsLit(column, row)) continue;
      if (multicolour) {
        // A key over two cells, such as Backspace, draws twice if both are lit and keeps the later
        // number.
        Light(key, static_cast<uint8_t>(random.Next() % kRandomColourRange));
      } else {
        Light(key);
      }
    }
  }
}

void LedLevels::DecayAndDraw(const DecayTable& decay, const LightSettings& settings,
                             PreviewFrame& frame) {
  for (int slot = 0; slot < kKeyPositionCount; ++slot) {
    const uint8_t led = PreviewButtonLed(slot);
    // The fall comes before the drawing, so a key lit at 255 first shows at 235 with kDecayA.
    levels_[led] = Decay(levels_[led], decay);
    const uint32_t colour =
        settings.multicolour ? ColourWheel256[colourNumbers_[led]] : settings.colour;
    frame[static_cast<std::size_t>(slot)] = ScaleColour(colour, levels_[led]);
  }
}

}  // namespace model
