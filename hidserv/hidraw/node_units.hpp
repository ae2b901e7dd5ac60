// What a hidraw node of the keyboard carries, read from its report descriptor: the units the
// program uses (command channel, consumer keys, LED output) and the keystroke reports it has no
// business reading. The library opens a node for its units, the udev helper tells udev about
// them, and zelvorctl doctor shows them.
#pragma once

#include <cstdint>
#include <string>

#include "hidserv/hidraw/report_descriptor.hpp"

namespace hidserv::hidraw {

struct NodeUnits {
  bool command = false;
  bool consumer = false;
  bool led = false;
  bool keystrokes = false;  // a keyboard collection: every key the user types

  // Whether the program needs the node.
  bool AnyUnit() const { return command || consumer || led; }
  // "command,consumer,led", the units in that order; empty for none.
  std::string UnitNames() const;
};

NodeUnits UnitsOf(const ReportDescriptor& descriptor);

}  // namespace hidserv::hidraw
