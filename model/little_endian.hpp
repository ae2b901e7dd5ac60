// Little-endian reads and writes of the fixed-layout records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace model::le {

// The bytes are promoted to int before the shift, so the high byte is kept: 0x34, 0x12 gives
// 0x1234. The caller must ensure that at + 1 is inside the span.
inline uint16_t Get16(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened to unsigned first, so a top byte of 0x80 or more is not shifted into an
// int's sign bit.
inline uint32_t Get32(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

inline void Put16(std::span<uint8_t> b, std::size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void Put32(std::span<uint8_t> b, std::size_t at, uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace model::le
