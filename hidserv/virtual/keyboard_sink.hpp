// What a client of the virtual keyboard receives from it.
#pragma once

#include <cstdint>

#include "hidserv/virtual/virtual_keyboard.hpp"

namespace hidserv::virt {

class KeyboardSink {
 public:
  virtual ~KeyboardSink() = default;
  virtual void OnReply(const Report& reply) = 0;   // the reply to this client's request
  virtual void OnDeviceCount(int count) = 0;       // plugged (1) or unplugged (0)
  virtual void OnConsumerCode(uint16_t code) = 0;  // a consumer code the keyboard sent
};

}  // namespace hidserv::virt
