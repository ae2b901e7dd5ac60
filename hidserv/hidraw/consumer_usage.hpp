// The consumer usage code a report of a consumer-control collection carries.
#pragma once

#include <cstdint>
#include <span>

#include "hidserv/hidraw/report_descriptor.hpp"

namespace hidserv::hidraw {

inline constexpr uint16_t kConsumerUsagePage = 0x000C;

// The first consumer usage the report announces, as its layout places it: for an array field the
// usage its value selects (a value beyond the declared range is the usage as sent), for a variable
// field the usage of the first value that is set. 0 when the report announces none (a release).
// `data` is the report without its report id byte.
uint16_t ConsumerUsageOf(const ReportLayout& layout, std::span<const uint8_t> data);

// `bitSize` bits (at most 32) starting `bitOffset` bits into `data`, least significant first;
// bits past the end read as 0.
uint32_t ReadBits(std::span<const uint8_t> data, uint32_t bitOffset, uint32_t bitSize);

}  // namespace hidserv::hidraw
