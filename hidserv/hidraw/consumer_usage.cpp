#include "hidserv/hidraw/consumer_usage.hpp"

#include <algorithm>

namespace hidserv::hidraw {

namespace {

bool OnConsumerPage(uint32_t extendedUsage) {
  return (extendedUsage >> 16) == kConsumerUsagePage;
}

// The usage an element index selects: from the range when there is one, else from the list, whose
// last usage stands for every further element.
uint32_t UsageAt(const ReportField& field, uint64_t index) {
  if (field.hasUsageRange) {
    const uint64_t usage = field.usageMinimum + index;
    return usage <= field.usageMaximum ? static_cast<uint32_t>(usage) : 0;
  }
  if (field.usages.empty()) return 0;
  return field.usages[std::min<uint64_t>(index, field.usages.size() - 1)];
}

bool FieldOnConsumerPage(const ReportField& field) {
  if (field.hasUsageRange) return OnConsumerPage(field.usageMinimum);
  return !field.usages.empty() && OnConsumerPage(field.usages.front());
}

// The usage an array value selects. A value the descriptor's logical range or usages do not cover
// is delivered as sent: keyboards send codes beyond the range they declare (ours its bank switch
// 0x02FF and 0x1810, 0x1811).
uint32_t ArrayUsage(const ReportField& field, uint32_t value) {
  if (static_cast<int64_t>(value) >= field.logicalMinimum &&
      static_cast<int64_t>(value) <= field.logicalMaximum) {
    if (const uint32_t usage =
            UsageAt(field, static_cast<uint64_t>(value - field.logicalMinimum))) {
      return usage;
    }
  }
  return value <= 0xFFFF ? (uint32_t{kConsumerUsagePage} << 16) | value : 0;
}

}  // namespace

uint16_t ConsumerUsageOf(const ReportLayout& layout, std::span<const uint8_t> data) {
  for (const ReportField& field : layout.fields) {
    if ((field.flags & kFieldConstant) != 0 || !FieldOnConsumerPage(field)) continue;
    const uint32_t bitSize = std::min<uint32_t>(field.bitSize, 32);
    for (uint32_t i = 0; i < field.count; ++i) {
      const uint64_t bitOffset = field.bitOffset + static_cast<uint64_t>(i) * field.bitSize;
      if (bitOffset >= data.size() * 8ull) break;
      const uint32_t value = ReadBits(data, static_cast<uint32_t>(bitOffset), bitSize);
      const uint32_t usage = (field.flags & kFieldVariable) != 0
                                 ? (value != 0 ? UsageAt(field, i) : 0)
                                 : ArrayUsage(field, value);
      if (OnConsumerPage(usage) && (usage & 0xFFFF) != 0) return static_cast<uint16_t>(usage);
    }
  }
  return 0;
}

uint32_t ReadBits(std::span<const uint8_t> data, uint32_t bitOffset, uint32_t bitSize) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < bitSize && i < 32; ++i) {
    const uint64_t bit = static_cast<uint64_t>(bitOffset) + i;
    if (bit / 8 >= data.size()) break;
    if ((data[bit / 8] >> (bit % 8)) & 1) value |= 1u << i;
  }
  return value;
}

}  // namespace hidserv::hidraw
