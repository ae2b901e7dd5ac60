// HID report descriptors come from the device through sysfs: any bytes must parse or be refused
// without harm, and the layouts found must be safe to read reports with.
#include <cstddef>
#include <cstdint>
#include <span>

#include "hidserv/hidraw/consumer_usage.hpp"
#include "hidserv/hidraw/report_descriptor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const auto descriptor = hidserv::hidraw::ParseReportDescriptor(bytes);
  if (!descriptor) return 0;
  // The descriptor's own bytes stand in for a report of every layout it announces.
  for (const auto& collection : descriptor->collections) {
    for (const auto& report : collection.reports) {
      (void)hidserv::hidraw::ConsumerUsageOf(report, bytes.first(size < 64 ? size : 64));
    }
  }
  return 0;
}
