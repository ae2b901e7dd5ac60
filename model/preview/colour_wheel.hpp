// The preview's colour wheel: red, yellow, green, cyan, blue, magenta and back to red, in 192
// steps, and the scaling of a colour by a level.
#pragma once

#include <array>
#include <cstdint>

#include "model/light_settings.hpp"
#include "platform/colour_value.hpp"

namespace model {

inline constexpr int kWheelSteps = 192;
inline constexpr int kWheelSegment = 32;
// Colour numbers of the level effects run 0..255: the wheel followed by its first 64 entries.
inline constexpr int kColourNumbers = 256;
inline constexpr int kFullLevel = 255;

namespace colour_wheel_data {

// A channel on its way up or down within one segment of the wheel.
inline constexpr std::array<uint8_t, kWheelSegment> kRising = {
    1,  3,  5,  7,   10,  14,  18,  22,  26,  32,  38,  44,  50,  57,  65,  73,
    81, 89, 99, 109, 119, 129, 140, 152, 164, 176, 188, 200, 213, 227, 241, 255};
inline constexpr std::array<uint8_t, kWheelSegment> kFalling = {
    248, 234, 220, 206, 194, 182, 170, 158, 146, 134, 124, 114, 104, 94, 85, 77,
    69,  61,  53,  47,  41,  35,  29,  24,  20,  16,  12,  8,   6,   4,  2,  0};

constexpr std::array<uint32_t, kWheelSteps> Build() {
  std::array<uint32_t, kWheelSteps> wheel{};
  for (int i = 0; i < kWheelSegment; ++i) {
    const uint8_t up = kRising[static_cast<std::size_t>(i)];
    const uint8_t down = kFalling[static_cast<std::size_t>(i)];
    const std::array<uint32_t, 6> segments = {
        platform::ColourOf(255, up, 0),    // red to yellow
        platform::ColourOf(down, 255, 0),  // yellow to green
        platform::ColourOf(0, 255, up),    // green to cyan
        platform::ColourOf(0, down, 255),  // cyan to blue
        platform::ColourOf(up, 0, 255),    // blue to magenta
        platform::ColourOf(255, 0, down),  // magenta to red
    };
    for (std::size_t s = 0; s < segments.size(); ++s) {
      wheel[s * kWheelSegment + static_cast<std::size_t>(i)] = segments[s];
    }
  }
  return wheel;
}

constexpr std::array<uint32_t, kColourNumbers> Extend(const std::array<uint32_t, kWheelSteps>& w) {
  std::array<uint32_t, kColourNumbers> extended{};
  for (std::size_t i = 0; i < extended.size(); ++i) extended[i] = w[i % w.size()];
  return extended;
}

}  // namespace colour_wheel_data

// Colour values (red in the low byte) around the wheel.
inline constexpr std::array<uint32_t, kWheelSteps> ColourWheel = colour_wheel_data::Build();
static_assert(ColourWheel.size() == 6 * kWheelSegment);

// The wheel for colour numbers 0..255.
inline constexpr std::array<uint32_t, kColourNumbers> ColourWheel256 =
    colour_wheel_data::Extend(ColourWheel);
static_assert(ColourWheel256.size() == 256);

// Each channel times the level over 255, the fraction dropped.
constexpr uint32_t ScaleColour(uint32_t colour, int level) {
  const auto scaled = [&](uint8_t channel) {
    return static_cast<uint8_t>(channel * static_cast<uint32_t>(level) / kFullLevel);
  };
  return platform::ColourOf(scaled(platform::RedOf(colour)), scaled(platform::GreenOf(colour)),
                            scaled(platform::BlueOf(colour)));
}

}  // namespace model
