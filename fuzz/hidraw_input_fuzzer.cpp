// The keyboard's hidraw nodes deliver whatever input reports its firmware sends, laid out as its
// report descriptor (also the device's to choose) announces: any report must become one unit's
// event, its bytes kept, or be dropped without harm.
//
// The input is a two-byte length, a report descriptor of that length, then one input report.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "hidserv/hidraw/input_report.hpp"
#include "hidserv/hidraw/report_descriptor.hpp"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t descriptorSize = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
  const std::span<const uint8_t> descriptorBytes(data + 2, descriptorSize);
  const std::span<const uint8_t> report(data + 2 + descriptorSize, size - 2 - descriptorSize);
  const auto descriptor = hidserv::hidraw::ParseReportDescriptor(descriptorBytes);
  if (!descriptor) return 0;
  const auto input = hidserv::hidraw::EventOfInputReport(*descriptor, report);
  if (!input) return 0;
  Check(input->event.kind == HIDSERV_EVENT_REPORT);
  Check(input->event.count == std::min<std::size_t>(report.size(), sizeof input->event.report));
  Check(std::equal(report.begin(), report.begin() + input->event.count, input->event.report));
  Check(input->unit == hidserv::UnitKind::Consumer || input->event.consumerCode == 0);
  return 0;
}
