/*
 * Turns one client message into an action on the hosted keyboard and into the value and payload
 * that answer it. The value starts at 1, so a case that sets nothing reports success, and refusals
 * set 0 explicitly.
 */
#include "hidserv/virtual/vkbd_requests.hpp"

#include <chrono>

#include "platform/little_endian.hpp"

namespace hidserv::virt {

RequestAnswer AnswerRequest(KeyboardHost& host, KeyboardSink& from, const wire::Message& m) {
  VirtualKeyboard& keyboard = host.Keyboard();
  RequestAnswer answer;
  switch (m.type) {
    case wire::Type::GetDeviceCount:
      answer.value = host.DeviceCount();
      break;
    case wire::Type::Write:
      // The value tells only whether the host took the report. The keyboard's own reply reaches
      // the client separately, as an event.
      answer.value = host.Write(&from, m.payload) ? 1 : 0;
      break;
    case wire::Type::StatusWrite:
      answer.value = host.StatusWrite(m.payload) ? 1 : 0;
      break;
    case wire::Type::GetLedStatus: {
      const auto status = keyboard.LedStatus();
      answer.payload.assign(status.begin(), status.end());
      break;
    }
    case wire::Type::Plug:
      host.Plug();
      break;
    case wire::Type::Unplug:
      host.Unplug();
      break;
    case wire::Type::Consumer:
      host.SendConsumerCode(static_cast<uint16_t>(m.value));
      break;
    case wire::Type::Reset:
      keyboard.Reset();
      break;
    case wire::Type::Dump:
      // The number comes from the client, so it is checked before the cast. Colors is taken as the
      // highest store; one numbered above it would be refused here.
      if (m.value >= 0 && m.value <= static_cast<int32_t>(Store::Colors)) {
        answer.payload = keyboard.Dump(static_cast<Store>(m.value));
      } else {
        answer.value = 0;
      }
      break;
    case wire::Type::SetLatency:
      host.SetLatency(std::chrono::milliseconds(m.value));
      break;
    case wire::Type::InterleavedCommands:
      answer.value = host.InterleavedCommands();
      break;
    case wire::Type::InjectFault:
      // Unplug must stay the last FaultKind for this check to cover them all. The single payload
      // byte limits one request to 255 faults.
      if (m.value >= 0 && m.value <= static_cast<int32_t>(FaultKind::Unplug) &&
          m.payload.size() == 1) {
        keyboard.InjectFault(static_cast<FaultKind>(m.value), m.payload[0]);
      } else {
        answer.value = 0;
      }
      break;
    case wire::Type::ClearFaults:
      keyboard.ClearFaults();
      break;
    case wire::Type::ReportsTaken:
      // The count is 64 bits wide and would not fit the 32-bit value, so it travels in the
      // payload.
      answer.payload.resize(8);
      platform::le::Put64(answer.payload, 0, keyboard.ReportsTaken());
      break;
    default:
      answer.value = 0;
      break;
  }
  return answer;
}

}  // namespace hidserv::virt
