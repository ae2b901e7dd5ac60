#include "device/report_packet.hpp"

#include <algorithm>

namespace device {

ReportPacket ReportPacket::Request(uint8_t command, uint8_t length, uint16_t address,
                                   std::span<const uint8_t> payload) {
  ReportPacket p;
  p.bytes[report_offset::kReportId] = kReportId;
  p.bytes[report_offset::kCommand] = command;
  p.bytes[report_offset::kLength] = length;
  p.bytes[report_offset::kAddress] = static_cast<uint8_t>(address & 0xFF);
  p.bytes[report_offset::kAddress + 1] = static_cast<uint8_t>(address >> 8);
  const std::size_t n = std::min(payload.size(), kPayloadSize);
  std::copy_n(payload.begin(), n, p.bytes.begin() + kPayloadOffset);
  const uint16_t sum = ReportChecksum(p.bytes);
  p.bytes[report_offset::kChecksum] = static_cast<uint8_t>(sum & 0xFF);
  p.bytes[report_offset::kChecksum + 1] = static_cast<uint8_t>(sum >> 8);
  return p;
}

uint16_t ReportPacket::Address() const {
  return static_cast<uint16_t>(bytes[report_offset::kAddress] |
                               (bytes[report_offset::kAddress + 1] << 8));
}

uint16_t ReportPacket::StoredChecksum() const {
  return static_cast<uint16_t>(bytes[report_offset::kChecksum] |
                               (bytes[report_offset::kChecksum + 1] << 8));
}

uint16_t ReportChecksum(std::span<const uint8_t, kReportSize> report) {
  uint32_t sum = 0;
  for (std::size_t i = report_offset::kCommand; i < kReportSize; ++i) sum += report[i];
  return static_cast<uint16_t>(sum & 0xFFFF);
}

}  // namespace device
