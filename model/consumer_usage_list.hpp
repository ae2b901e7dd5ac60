// The HID consumer-page usages behind the keyboard's media device usages 0xC0 + m.
#pragma once

#include <array>
#include <cstdint>

namespace model {

inline constexpr uint8_t kFirstMediaDeviceUsage = 0xC0;
inline constexpr int kConsumerUsageListSize = 32;

// Entry m is the consumer usage the keyboard sends for device usage 0xC0 + m. Entries 18 to 21
// (0xD2 to 0xD5: Zoom-, Zoom+, Word, Excel) carry none, and the rest of the list is spare; a zero
// entry is no usage.
// clang-format off
inline constexpr std::array<uint16_t, kConsumerUsageListSize> ConsumerUsageList = {
    0x0E9, 0x0EA, 0x183, 0x18A, 0x192, 0x194, 0x221, 0x223,  // 0xC0 to 0xC7
    0x224, 0x225, 0x226, 0x227, 0x22A, 0x0E2, 0x0CD, 0x0B7,  // 0xC8 to 0xCF
    0x0B6, 0x0B5,                                            // 0xD0, 0xD1
};
// clang-format on

}  // namespace model
