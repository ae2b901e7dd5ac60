// What the virtual keyboard server answers to each request of its socket protocol: the result
// value and payload of the Result message, after acting on the hosted keyboard.
#pragma once

#include <cstdint>
#include <vector>

#include "hidserv/virtual/keyboard_host.hpp"
#include "hidserv/virtual/keyboard_sink.hpp"
#include "hidserv/virtual/wire_protocol.hpp"

namespace hidserv::virt {

struct RequestAnswer {
  int32_t value = 1;  // 0: refused (an unknown request, or one with a value out of range)
  std::vector<uint8_t> payload;
};

// `from` is the client that asked: the keyboard's replies to its command reports go to it.
RequestAnswer AnswerRequest(KeyboardHost& host, KeyboardSink& from, const wire::Message& m);

}  // namespace hidserv::virt
