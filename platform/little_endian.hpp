// Little-endian reads and writes of the fixed-layout records and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::le {

// The caller makes sure that at + 1 lies inside b, since span indexing reports no error. Bytes 34
// 12 give 0x1234.
constexpr uint16_t Get16(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

constexpr uint32_t Get32(std::span<const uint8_t> b, std::size_t at) {
  // Each byte is widened before its shift; promoted to a signed int, a top byte of 0x80 or more
  // would reach the sign bit at 24.
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

constexpr uint64_t Get64(std::span<const uint8_t> b, std::size_t at) {
  // The upper half must be 64 bits wide before the shift, as shifting a 32-bit value by 32 is
  // undefined.
  return Get32(b, at) | (static_cast<uint64_t>(Get32(b, at + 4)) << 32);
}

constexpr void Put16(std::span<uint8_t> b, std::size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

constexpr void Put32(std::span<uint8_t> b, std::size_t at, uint32_t v) {
  // The lowest byte goes first, so 0x12345678 is stored as 78 56 34 12.
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr void Put64(std::span<uint8_t> b, std::size_t at, uint64_t v) {
  Put32(b, at, static_cast<uint32_t>(v));
  Put32(b, at + 4, static_cast<uint32_t>(v >> 32));
}

}  // namespace platform::le
