// The request tag: the check value that accompanies every call into a HID service library.
// It is a running sum over bytes through a 256-entry table of 8-bit values; program and
// libraries share this one table, so a call from anything else is refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hidserv {

namespace detail {
// The entries are ours: a fixed permutation of 0..255 scrambled so that no byte maps to itself
// in a simple pattern. Computed once at compile time.
constexpr std::array<uint8_t, 256> MakeRequestTagTable() {
  std::array<uint8_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned v = (b * 167u + 89u) & 0xFFu;
    v ^= (v << 3) & 0xFFu;
    table[b] = static_cast<uint8_t>(v);
  }
  return table;
}
}  // namespace detail

inline constexpr std::array<uint8_t, 256> kRequestTagTable = detail::MakeRequestTagTable();

// Adds each byte's table entry to the running value (32-bit wrap-around).
constexpr uint32_t AddToRequestTag(uint32_t tag, std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) tag += kRequestTagTable[b];
  return tag;
}

}  // namespace hidserv
