// Colours as the program holds them in memory: a Windows colour value, red in the low byte, then
// green, then blue (red + green * 256 + blue * 65536). The keyboard's stores and the files carry a
// colour as its three parts in the order red, green, blue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

constexpr uint32_t ColourOf(uint8_t red, uint8_t green, uint8_t blue) {
  return red | (uint32_t{green} << 8) | (uint32_t{blue} << 16);
}

constexpr uint8_t RedOf(uint32_t colour) {
  return static_cast<uint8_t>(colour);
}
constexpr uint8_t GreenOf(uint32_t colour) {
  return static_cast<uint8_t>(colour >> 8);
}
constexpr uint8_t BlueOf(uint32_t colour) {
  return static_cast<uint8_t>(colour >> 16);
}

// The three bytes red, green, blue, and back from three such bytes at an offset.
constexpr std::array<uint8_t, 3> ColourBytes(uint32_t colour) {
  return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}
constexpr uint32_t ColourAt(std::span<const uint8_t> bytes, std::size_t at) {
  return ColourOf(bytes[at], bytes[at + 1], bytes[at + 2]);
}

}  // namespace platform
