// The stores of the virtual keyboard, at the sizes the keyboard has, and its factory state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hidserv::virt {

enum class Store { Info, Settings, Matrix, DefaultMatrix, Macros, Colors };

inline constexpr std::size_t kInfoSize = 44;
inline constexpr std::size_t kSettingsSize = 3 * 42;
inline constexpr std::size_t kMatrixSize = 378;
inline constexpr std::size_t kColorsSize = 3 * 512;

// Factory information: firmware 1.09, profile 1 active, 16 KiB of macro storage (128 units of
// 128 bytes), and lighting modes 1 to 18 and 20.
inline constexpr uint16_t kFactoryFirmwareVersion = 0x0109;
inline constexpr uint8_t kFactoryMacroCapacityUnits = 128;

// The lighting modes the information block offers, from byte 12 on: the effects, then per-key
// colours. The keyboard keeps its own list, not the program's, so that a test can hold the
// program's mode table against it.
inline constexpr uint8_t kPerKeyColourMode = 20;
inline constexpr std::array<uint8_t, 19> kFactoryOfferedModes = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, kPerKeyColourMode};
inline constexpr std::size_t kOfferedModesAt = 12;

struct KeyboardStores {
  std::array<uint8_t, kInfoSize> info{};
  std::array<uint8_t, kSettingsSize> settings{};
  std::array<uint8_t, 3 * kMatrixSize> matrices{};
  std::array<uint8_t, kMatrixSize> defaultMatrix{};
  std::vector<uint8_t> macros;  // capacity units * 128 bytes
  std::array<uint8_t, kColorsSize> colors{};

  std::span<uint8_t> Bytes(Store store);
  std::span<const uint8_t> Bytes(Store store) const;
};

KeyboardStores FactoryStores();

// The factory default matrix: every key button's key at the position of its light, the nine G
// keys (06 A2 n) on free positions, and Fn.
std::array<uint8_t, kMatrixSize> FactoryDefaultMatrix();

// The stores as one byte string for keeping in a file, and back. Decoding refuses anything that
// is not a complete state of this format.
std::vector<uint8_t> EncodeStores(const KeyboardStores& stores);
std::optional<KeyboardStores> DecodeStores(std::span<const uint8_t> bytes);

}  // namespace hidserv::virt
