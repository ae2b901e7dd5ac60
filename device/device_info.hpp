// The keyboard's 44-byte information block: firmware version, active profile, macro capacity
// and the lighting modes its firmware offers.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace device {

inline constexpr std::size_t kDeviceInfoSize = 44;
inline constexpr std::size_t kOfferedModeSlots = 32;
inline constexpr int kMacroCapacityUnit = 128;  // bytes per unit of the capacity byte

struct DeviceInfo {
  std::array<uint8_t, 8> opaque{};  // not interpreted; written back as read
  uint16_t firmwareVersion = 0;
  uint8_t activeProfile = 0;
  uint8_t macroCapacityUnits = 0;
  std::array<uint8_t, kOfferedModeSlots> offeredModes{};  // 0 = empty slot

  using Bytes = std::array<uint8_t, kDeviceInfoSize>;
  Bytes Encode() const;
  static DeviceInfo Decode(std::span<const uint8_t, kDeviceInfoSize> bytes);

  int MacroCapacityBytes() const { return macroCapacityUnits * kMacroCapacityUnit; }
};

namespace device_info_offset {
inline constexpr std::size_t kFirmwareVersion = 8;
inline constexpr std::size_t kActiveProfile = 10;
inline constexpr std::size_t kMacroCapacity = 11;
inline constexpr std::size_t kOfferedModes = 12;
}  // namespace device_info_offset

}  // namespace device
