// Identification of one HID collection (top-level usage) of the keyboard, as handed to the HID
// service library, and the check value computed over it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/little_endian.hpp"
#include "request_tag.hpp"

namespace hidserv {

inline constexpr uint32_t kUnitSelector = 15;
inline constexpr uint16_t kVendorId = 0x0C45;
inline constexpr uint16_t kProductId = 0x5004;

// Four-character unit tag words, first character in the most significant byte.
inline constexpr uint32_t kUnitTagCommand = 0x4354524C;   // "CTRL"
inline constexpr uint32_t kUnitTagConsumer = 0x434F4E53;  // "CONS"
inline constexpr uint32_t kUnitTagLed = 0x004C4544;       // "LED"

struct UnitId {
  uint32_t selector = kUnitSelector;
  uint16_t vendorId = kVendorId;
  uint16_t productId = kProductId;
  uint16_t usagePage = 0;
  uint16_t usage = 0;
  uint32_t reserved = 0;

  static constexpr std::size_t kSize = 16;
  using Bytes = std::array<uint8_t, kSize>;

  constexpr Bytes Encode() const {
    Bytes b{};
    platform::le::Put32(b, 0, selector);
    platform::le::Put16(b, 4, vendorId);
    platform::le::Put16(b, 6, productId);
    platform::le::Put16(b, 8, usagePage);
    platform::le::Put16(b, 10, usage);
    platform::le::Put32(b, 12, reserved);
    return b;
  }

  static constexpr UnitId Decode(std::span<const uint8_t, kSize> b) {
    UnitId u;
    u.selector = platform::le::Get32(b, 0);
    u.vendorId = platform::le::Get16(b, 4);
    u.productId = platform::le::Get16(b, 6);
    u.usagePage = platform::le::Get16(b, 8);
    u.usage = platform::le::Get16(b, 10);
    u.reserved = platform::le::Get32(b, 12);
    return u;
  }

  friend constexpr bool operator==(const UnitId&, const UnitId&) = default;
};
static_assert(UnitId::kSize == 16);

inline constexpr UnitId kCommandUnit{.usagePage = 0xFF1C, .usage = 0x0092};
inline constexpr UnitId kConsumerUnit{.usagePage = 0x000C, .usage = 0x0001};
inline constexpr UnitId kLedUnit{.usagePage = 0x0008, .usage = 0x0089};

// The 24-byte descriptor under which a unit is handed to the library: the unit id, the handler
// word and the unit tag word. Both words are 0 for synchronous use of the command unit.
struct HidUnit {
  UnitId id;
  uint32_t handler = 0;
  uint32_t unitTag = 0;

  static constexpr std::size_t kSize = 24;
};

// The handler word of an asynchronous registration: the callback's address, cut to 32 bits.
inline uint32_t HandlerWordOf(const void* callback) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(callback));
}

// The tag of a call: the unit's 24 descriptor bytes (words little-endian), then its data.
constexpr uint32_t RequestTagOf(const HidUnit& unit, std::span<const uint8_t> data = {}) {
  const UnitId::Bytes id = unit.id.Encode();
  std::array<uint8_t, 8> words{};
  for (int i = 0; i < 4; ++i) {
    words[i] = static_cast<uint8_t>(unit.handler >> (8 * i));
    words[4 + i] = static_cast<uint8_t>(unit.unitTag >> (8 * i));
  }
  uint32_t tag = AddToRequestTag(0, id);
  tag = AddToRequestTag(tag, words);
  return AddToRequestTag(tag, data);
}

// The check a library makes of a call: the tag over the descriptor the call names (its unit id,
// the callback as handler word and the unit tag word) and the call's data bytes.
inline bool RequestTagMatches(const uint8_t* unitId, const void* callback, uint32_t unitTag,
                              std::span<const uint8_t> data, uint32_t requestTag) {
  if (unitId == nullptr) return false;
  const HidUnit unit{UnitId::Decode(std::span<const uint8_t, UnitId::kSize>(unitId, UnitId::kSize)),
                     HandlerWordOf(callback), unitTag};
  return RequestTagOf(unit, data) == requestTag;
}

}  // namespace hidserv
