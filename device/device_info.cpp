#include "device/device_info.hpp"

#include <algorithm>

namespace device {

using namespace device_info_offset;

DeviceInfo::Bytes DeviceInfo::Encode() const {
  Bytes b{};
  std::copy(opaque.begin(), opaque.end(), b.begin());
  b[kFirmwareVersion] = static_cast<uint8_t>(firmwareVersion & 0xFF);
  b[kFirmwareVersion + 1] = static_cast<uint8_t>(firmwareVersion >> 8);
  b[kActiveProfile] = activeProfile;
  b[kMacroCapacity] = macroCapacityUnits;
  std::copy(offeredModes.begin(), offeredModes.end(), b.begin() + kOfferedModes);
  return b;
}

DeviceInfo DeviceInfo::Decode(std::span<const uint8_t, kDeviceInfoSize> b) {
  DeviceInfo info;
  std::copy_n(b.begin(), info.opaque.size(), info.opaque.begin());
  info.firmwareVersion =
      static_cast<uint16_t>(b[kFirmwareVersion] | (b[kFirmwareVersion + 1] << 8));
  info.activeProfile = b[kActiveProfile];
  info.macroCapacityUnits = b[kMacroCapacity];
  std::copy_n(b.begin() + kOfferedModes, kOfferedModeSlots, info.offeredModes.begin());
  return info;
}

}  // namespace device
