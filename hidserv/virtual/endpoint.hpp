// How the virtual HID service library reaches its keyboard: in this process (tests) or through
// the per-user virtual keyboard server.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "hidserv/virtual/keyboard_sink.hpp"

namespace hidserv::virt {

class Endpoint {
 public:
  virtual ~Endpoint() = default;
  // Connects; from then on events go to the sink until Stop returns. False when unreachable.
  virtual bool Start(KeyboardSink* sink) = 0;
  // Why the last Start failed, in one line; empty when there is nothing to tell.
  virtual std::string Problem() const { return {}; }
  virtual void Stop() = 0;
  virtual int DeviceCount() = 0;
  virtual bool Write(std::span<const uint8_t> report) = 0;
  virtual bool StatusWrite(std::span<const uint8_t> bytes) = 0;
  virtual std::array<uint8_t, 2> LedStatus() = 0;
};

}  // namespace hidserv::virt
