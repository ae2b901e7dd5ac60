// The 64-byte report of the keyboard's command channel, the same layout both ways.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace device {

inline constexpr uint8_t kReportId = 4;
inline constexpr std::size_t kReportSize = 64;
inline constexpr std::size_t kPayloadOffset = 8;
inline constexpr std::size_t kPayloadSize = kReportSize - kPayloadOffset;  // 56

// Reply status values that refuse a request; any other value is success.
inline constexpr uint8_t kStatusRefused = 0xFF;
inline constexpr uint8_t kStatusRefusedBusy = 0xFE;

// Field offsets within the report.
namespace report_offset {
inline constexpr std::size_t kReportId = 0;
inline constexpr std::size_t kChecksum = 1;  // 2 bytes, little-endian
inline constexpr std::size_t kCommand = 3;
inline constexpr std::size_t kLength = 4;
inline constexpr std::size_t kAddress = 5;  // 2 bytes, little-endian
inline constexpr std::size_t kStatus = 7;
}  // namespace report_offset

struct ReportPacket {
  std::array<uint8_t, kReportSize> bytes{};

  // A finished request: zeroed, report id 4, the fields and payload set, checksum computed last.
  static ReportPacket Request(uint8_t command, uint8_t length, uint16_t address,
                              std::span<const uint8_t> payload = {});

  uint8_t Command() const { return bytes[report_offset::kCommand]; }
  uint8_t Length() const { return bytes[report_offset::kLength]; }
  uint16_t Address() const;
  uint8_t Status() const { return bytes[report_offset::kStatus]; }
  uint16_t StoredChecksum() const;
  std::span<const uint8_t, kPayloadSize> Payload() const {
    return std::span<const uint8_t, kPayloadSize>(bytes.data() + kPayloadOffset, kPayloadSize);
  }
  std::span<uint8_t, kPayloadSize> Payload() {
    return std::span<uint8_t, kPayloadSize>(bytes.data() + kPayloadOffset, kPayloadSize);
  }
};
static_assert(sizeof(ReportPacket) == kReportSize);

// 16-bit sum, modulo 65536, of the unsigned bytes at offsets 3 through 63.
uint16_t ReportChecksum(std::span<const uint8_t, kReportSize> report);

}  // namespace device
