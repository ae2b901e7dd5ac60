/*
 * Converts the information block between its raw bytes and DeviceInfo, with Encode and Decode
 * mirroring each other field by field. The fields fill all 44 bytes, so decoding and encoding
 * again gives the same block.
 */
#include "device/device_info.hpp"

#include <algorithm>

#include "platform/little_endian.hpp"

namespace device {

using namespace device_info_offset;

DeviceInfo::Bytes DeviceInfo::Encode() const {
  Bytes b{};
  std::copy(opaque.begin(), opaque.end(), b.begin());
  platform::le::Put16(b, kFirmwareVersion, firmwareVersion);
  b[kActiveProfile] = activeProfile;
  b[kMacroCapacity] = macroCapacityUnits;
  std::copy(offeredModes.begin(), offeredModes.end(), b.begin() + kOfferedModes);
  return b;
}

DeviceInfo DeviceInfo::Decode(std::span<const uint8_t, kDeviceInfoSize> b) {
  DeviceInfo info;
  // The eight opaque bytes end right where the firmware version begins, at offset 8.
  std::copy_n(b.begin(), info.opaque.size(), info.opaque.begin());
  info.firmwareVersion = platform::le::Get16(b, kFirmwareVersion);
  info.activeProfile = b[kActiveProfile];
  info.macroCapacityUnits = b[kMacroCapacity];
  std::copy_n(b.begin() + kOfferedModes, kOfferedModeSlots, info.offeredModes.begin());
  return info;
}

}  // namespace device
