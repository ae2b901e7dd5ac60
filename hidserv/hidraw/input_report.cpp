#include "hidserv/hidraw/input_report.hpp"

#include <algorithm>

#include "hidserv/hidraw/consumer_usage.hpp"

namespace hidserv::hidraw {

const UnitId& UnitIdOf(UnitKind unit) {
  switch (unit) {
    case UnitKind::Command:
      return kCommandUnit;
    case UnitKind::Consumer:
      return kConsumerUnit;
    case UnitKind::Led:
      break;
  }
  return kLedUnit;
}

std::optional<InputReportEvent> EventOfInputReport(const ReportDescriptor& descriptor,
                                                   std::span<const uint8_t> report) {
  if (report.empty()) return std::nullopt;
  const uint8_t reportId = descriptor.usesReportIds ? report[0] : 0;
  const ApplicationCollection* collection = descriptor.CollectionOfInputReport(reportId);
  if (collection == nullptr) return std::nullopt;  // not a report the descriptor announces
  const auto unit = std::find_if(std::begin(kUnits), std::end(kUnits), [&](UnitKind u) {
    return UnitIdOf(u).usagePage == collection->usagePage && UnitIdOf(u).usage == collection->usage;
  });
  if (unit == std::end(kUnits)) return std::nullopt;

  InputReportEvent out;
  out.unit = *unit;
  HidServEvent& event = out.event;
  event.kind = HIDSERV_EVENT_REPORT;
  // The keyboard's reports are at most 64 bytes; a longer one is cut to what the record holds.
  event.count = static_cast<uint32_t>(std::min(report.size(), sizeof event.report));
  std::copy_n(report.begin(), event.count, event.report);
  if (*unit == UnitKind::Consumer) {
    const ReportLayout* layout = collection->FindReport(ReportKind::kInput, reportId);
    event.consumerCode =
        ConsumerUsageOf(*layout, descriptor.usesReportIds ? report.subspan(1) : report);
  }
  return out;
}

}  // namespace hidserv::hidraw
