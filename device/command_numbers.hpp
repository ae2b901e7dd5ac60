// The keyboard's command numbers and the layout of the stores they address.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace device {

namespace command {
inline constexpr uint8_t kBegin = 1;
inline constexpr uint8_t kEnd = 2;
inline constexpr uint8_t kReadInfo = 3;
inline constexpr uint8_t kWriteInfo = 4;
inline constexpr uint8_t kReadSettings = 5;
inline constexpr uint8_t kWriteSettings = 6;
inline constexpr uint8_t kReadKeyMatrix = 7;
inline constexpr uint8_t kWriteKeyMatrix = 8;
inline constexpr uint8_t kReadMacros = 9;
inline constexpr uint8_t kWriteMacros = 10;
inline constexpr uint8_t kReadDefaultMatrix = 15;
inline constexpr uint8_t kWriteKeyColors = 17;
}  // namespace command

inline constexpr int kProfileCount = 3;
inline constexpr int kSettingsBlockSize = 42;       // one profile's block, profile p at p * 42
inline constexpr int kSettingsBlockWriteSize = 35;  // a whole-block write sends bytes 0 to 34
inline constexpr int kDeviceKeyMatrixPositions = 126;
inline constexpr int kDeviceKeyEntrySize = 3;
inline constexpr int kDeviceKeyMatrixSize =
    kDeviceKeyMatrixPositions * kDeviceKeyEntrySize;  // 378, profile p at p * 378
inline constexpr int kLedCount = 126;
inline constexpr int kColourSize = 3;             // red, green, blue
inline constexpr int kKeyColorStoreStride = 512;  // per profile; LED k at p * 512 + 3k
inline constexpr int kMacroHeaderSize = 16;
inline constexpr uint16_t kMacroMagic = 0x55AA;

// Offsets of the 16-bit fields every macro image starts with.
namespace macro_header_offset {
inline constexpr std::size_t kMagic = 0;
inline constexpr std::size_t kTotal = 2;  // the image's length, header included
inline constexpr std::size_t kCount = 4;  // number of macros
}  // namespace macro_header_offset

// One profile's key matrix as the keyboard holds it: a three-byte entry per position. (The
// program's own form of a profile's keys, 512 records, is the model's KeyMatrix.)
using DeviceKeyMatrix = std::array<uint8_t, kDeviceKeyMatrixSize>;
using DeviceKeyMatrixView = std::span<const uint8_t, kDeviceKeyMatrixSize>;

// Where a field of a profile's settings block lies in the settings storage.
constexpr int SettingsAddress(int profile, int fieldOffset) {
  return profile * kSettingsBlockSize + fieldOffset;
}

// Where the colour of an LED of a profile lies in the per-key colour storage.
constexpr int KeyColorAddress(int profile, int led) {
  return profile * kKeyColorStoreStride + led * kColourSize;
}

// Offsets of the fields of a settings block.
namespace settings_offset {
inline constexpr int kMode = 0;
inline constexpr int kBrightness = 1;
inline constexpr int kSpeed = 2;
inline constexpr int kDirection = 3;
inline constexpr int kMulticolour = 4;
inline constexpr int kColour = 5;
inline constexpr int kReportRate = 15;
inline constexpr int kMode17Colour = 17;
inline constexpr int kMode7Switch = 18;
inline constexpr int kSwitch19 = 19;
inline constexpr int kSecondColour = 25;
inline constexpr int kSecondColourSwitch = 28;
inline constexpr int kThirdColour = 30;
inline constexpr int kThirdColourSwitch = 33;
}  // namespace settings_offset

}  // namespace device
