#include "hidserv/hidraw/node_units.hpp"

#include "hidserv/abi/unit_id.hpp"

namespace hidserv::hidraw {

namespace {

constexpr uint16_t kGenericDesktopPage = 0x0001;
constexpr uint16_t kKeyboardUsage = 0x0006;

bool Carries(const ReportDescriptor& descriptor, const UnitId& unit) {
  return descriptor.FindCollection(unit.usagePage, unit.usage) != nullptr;
}

}  // namespace

std::string NodeUnits::UnitNames() const {
  std::string names;
  const auto add = [&](bool has, const char* name) {
    if (!has) return;
    if (!names.empty()) names += ',';
    names += name;
  };
  add(command, "command");
  add(consumer, "consumer");
  add(led, "led");
  return names;
}

NodeUnits UnitsOf(const ReportDescriptor& descriptor) {
  NodeUnits units;
  units.command = Carries(descriptor, kCommandUnit);
  units.consumer = Carries(descriptor, kConsumerUnit);
  units.led = Carries(descriptor, kLedUnit);
  units.keystrokes = descriptor.FindCollection(kGenericDesktopPage, kKeyboardUsage) != nullptr;
  return units;
}

}  // namespace hidserv::hidraw
