// What an input report read from one of the keyboard's hidraw nodes says: whose unit's report it
// is, as the event the library hands that unit's listeners.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hidserv/abi/hidserv_api.h"
#include "hidserv/abi/unit_id.hpp"
#include "hidserv/common/registrations.hpp"
#include "hidserv/hidraw/report_descriptor.hpp"

namespace hidserv::hidraw {

inline constexpr UnitKind kUnits[] = {UnitKind::Command, UnitKind::Consumer, UnitKind::Led};

// The top-level collection of the unit.
const UnitId& UnitIdOf(UnitKind unit);

struct InputReportEvent {
  UnitKind unit = UnitKind::Command;
  HidServEvent event{};  // a report event: the report (cut to 64 bytes) and, for the consumer
                         // unit, the consumer code it carries; the unit tag is the listener's
};

// Nothing for an empty report, one the node's descriptor does not announce, or one of a
// collection that is none of the keyboard's units.
std::optional<InputReportEvent> EventOfInputReport(const ReportDescriptor& descriptor,
                                                   std::span<const uint8_t> report);

}  // namespace hidserv::hidraw
