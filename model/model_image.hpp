// The model image: the fixed first 32832 bytes of every profile file, held in memory as the file
// header, the device description block and four key tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "device/command_numbers.hpp"
#include "model/key_assignment.hpp"

namespace model {

inline constexpr std::size_t kFileHeaderSize = 32;
inline constexpr std::size_t kDeviceBlockSize = 32;
inline constexpr int kTableCount = 4;  // the profiles' tables and a fourth no profile uses
static_assert(kTableCount == device::kProfileCount + 1);
inline constexpr std::size_t kModelImageSize =
    kFileHeaderSize + kDeviceBlockSize + kTableCount * kKeyMatrixBytes;  // 32832
static_assert(kModelImageSize == 32832);

// Written into every file as it stands and never read back; it names the keyboard by its USB
// vendor and product ids (0x0C45, 0x5004).
inline constexpr std::array<uint8_t, kDeviceBlockSize> kDeviceDescription = {
    0x4B, 0x48, 0x20, 0x00, 0x20, 0x80, 0x00, 0x00, 0x04, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00,
    0x45, 0x0C, 0x04, 0x50, 0x4F, 0x1C, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

struct ModelImage {
  std::array<uint8_t, kFileHeaderSize> header{};
  std::array<uint8_t, kDeviceBlockSize> deviceBlock{};
  std::array<KeyMatrix, kTableCount> tables{};

  friend bool operator==(const ModelImage&, const ModelImage&) = default;
};

void EncodeModelImage(const ModelImage& image, std::span<uint8_t, kModelImageSize> out);
void DecodeModelImage(std::span<const uint8_t, kModelImageSize> bytes, ModelImage& image);

}  // namespace model
