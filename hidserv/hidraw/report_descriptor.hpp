// Our reading of a HID report descriptor: the top-level application collections a hidraw node
// carries, the report ids each uses and the bit layout of their reports. Only the short items
// that shape reports are interpreted; long items and the remaining items are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hidserv::hidraw {

enum class ReportKind : uint8_t { kInput, kOutput, kFeature };

// Main item data bits.
inline constexpr uint32_t kFieldConstant = 0x01;
inline constexpr uint32_t kFieldVariable = 0x02;

// One input, output or feature item: `count` values of `bitSize` bits each.
struct ReportField {
  uint32_t flags = 0;      // main item data (kFieldConstant, kFieldVariable, ...)
  uint32_t bitOffset = 0;  // from the first data byte, after the report id
  uint32_t bitSize = 0;
  uint32_t count = 0;
  int64_t logicalMinimum = 0;
  int64_t logicalMaximum = 0;
  // Usages as 32-bit extended usages (page in the high half): an explicit list, a range, or both
  // empty for padding.
  std::vector<uint32_t> usages;
  bool hasUsageRange = false;
  uint32_t usageMinimum = 0;
  uint32_t usageMaximum = 0;
};

// The items of one report (kind and id) that lie inside one collection.
struct ReportLayout {
  ReportKind kind = ReportKind::kInput;
  uint8_t reportId = 0;  // 0 when the descriptor uses no report ids
  std::vector<ReportField> fields;
};

struct ApplicationCollection {
  uint16_t usagePage = 0;
  uint16_t usage = 0;
  std::vector<uint8_t> reportIds;     // every report id used inside, ascending
  std::vector<ReportLayout> reports;  // in the order of their first item

  const ReportLayout* FindReport(ReportKind kind, uint8_t reportId) const;
};

struct ReportDescriptor {
  bool usesReportIds = false;
  std::vector<ApplicationCollection> collections;

  const ApplicationCollection* FindCollection(uint16_t usagePage, uint16_t usage) const;
  // The collection an input report belongs to, by its id (0 without report ids).
  const ApplicationCollection* CollectionOfInputReport(uint8_t reportId) const;
};

// Nothing when the bytes are not a well-formed descriptor: an item cut short, an unbalanced
// collection or push/pop, report id 0, or sizes past what a device can send.
std::optional<ReportDescriptor> ParseReportDescriptor(std::span<const uint8_t> bytes);

}  // namespace hidserv::hidraw
