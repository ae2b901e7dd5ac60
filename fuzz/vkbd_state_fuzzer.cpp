// The virtual keyboard keeps its stores in a file of the user's data folder between runs: any
// file must load as a whole keyboard or be refused, a file that loads saves to the same bytes,
// and the keyboard it gives (whatever its macro capacity) must answer any command report
// without reaching outside its stores.
//
// The input is a four-byte length, the state file of that length, then command reports of 64
// bytes. A report is sent with its checksum made right unless its last byte is 0xFF, so that
// most of them get past the checksum to the command they carry.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "hidserv/virtual/virtual_keyboard.hpp"

namespace {

using hidserv::virt::Report;

constexpr std::size_t kCommandByte = 3;
constexpr uint8_t kReportId = 4;
constexpr uint8_t kKeepAsSent = 0xFF;

void Check(bool condition) {
  if (!condition) std::abort();
}

Report WithChecksum(Report report) {
  report[0] = kReportId;
  uint16_t sum = 0;
  for (std::size_t i = kCommandByte; i < report.size(); ++i)
    sum = static_cast<uint16_t>(sum + report[i]);
  report[1] = static_cast<uint8_t>(sum);
  report[2] = static_cast<uint8_t>(sum >> 8);
  return report;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const std::size_t stateSize =
      std::min<std::size_t>(size - 4, data[0] | (data[1] << 8) | (data[2] << 16) |
                                          (static_cast<std::size_t>(data[3]) << 24));
  const std::span<const uint8_t> state(data + 4, stateSize);
  hidserv::virt::VirtualKeyboard keyboard;
  const std::vector<uint8_t> factory = keyboard.Serialize();
  if (!keyboard.Deserialize(state)) {
    Check(keyboard.Serialize() == factory);  // a refused file leaves the factory state
    return 0;
  }
  Check(std::ranges::equal(keyboard.Serialize(), state));

  keyboard.KeepRequestLog(false);
  for (std::size_t at = 4 + stateSize; at + 64 <= size; at += 64) {
    Report report{};
    std::copy_n(data + at, report.size(), report.begin());
    if (report.back() != kKeepAsSent) report = WithChecksum(report);
    const std::optional<Report> reply = keyboard.Process(report);
    Check(reply.has_value());
    Check((*reply)[0] == kReportId && (*reply)[kCommandByte] == report[kCommandByte]);
  }
  // Whatever the commands did, the keyboard saves a file it loads again.
  const std::vector<uint8_t> saved = keyboard.Serialize();
  hidserv::virt::VirtualKeyboard reloaded;
  Check(reloaded.Deserialize(saved));
  Check(reloaded.Serialize() == saved);
  return 0;
}
