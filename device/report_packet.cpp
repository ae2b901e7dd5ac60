/*
 * Builds requests for the command channel, reads a report's two-byte fields and computes its
 * checksum.
 */
#include "device/report_packet.hpp"

#include <algorithm>

#include "platform/little_endian.hpp"

namespace device {

ReportPacket ReportPacket::Request(uint8_t command, uint8_t length, uint16_t address,
                                   std::span<const uint8_t> payload) {
  ReportPacket p;
  p.bytes[report_offset::kReportId] = kReportId;
  p.bytes[report_offset::kCommand] = command;
  p.bytes[report_offset::kLength] = length;
  platform::le::Put16(p.bytes, report_offset::kAddress, address);
  // A payload over 56 bytes is cut; a shorter one leaves the rest zero.
  const std::size_t n = std::min(payload.size(), kPayloadSize);
  std::copy_n(payload.begin(), n, p.bytes.begin() + kPayloadOffset);
  // Goes last because the sum covers the fields and the payload: command 0x10, length 2, address
  // 0x0102 and no payload give 0x10 + 2 + 2 + 1 = 0x15.
  platform::le::Put16(p.bytes, report_offset::kChecksum, ReportChecksum(p.bytes));
  return p;
}

uint16_t ReportPacket::Address() const {
  return platform::le::Get16(bytes, report_offset::kAddress);
}

uint16_t ReportPacket::StoredChecksum() const {
  return platform::le::Get16(bytes, report_offset::kChecksum);
}

uint16_t ReportChecksum(std::span<const uint8_t, kReportSize> report) {
  uint32_t sum = 0;
  for (std::size_t i = report_offset::kCommand; i < kReportSize; ++i) sum += report[i];
  return static_cast<uint16_t>(sum & 0xFFFF);
}

}  // namespace device
