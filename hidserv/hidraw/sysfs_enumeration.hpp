// Finds the keyboard's hidraw nodes through sysfs. Everything is read below a root folder that
// stands for "/", so tests run the same code against a fake tree of sys/ and dev/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hidserv::hidraw {

struct DeviceTree {
  std::filesystem::path root = "/";

  std::filesystem::path HidrawClassDir() const { return root / "sys/class/hidraw"; }
  std::filesystem::path DevDir() const { return root / "dev"; }
};

struct HidrawNodeInfo {
  std::string name;               // "hidraw3"
  std::filesystem::path devNode;  // <root>/dev/hidraw3
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  std::vector<uint8_t> reportDescriptor;
};

// The hidraw nodes whose HID device has the given vendor and product, in the kernel's numbering
// order. A node whose sysfs entries cannot be read (it is leaving) is left out.
std::vector<HidrawNodeInfo> EnumerateHidrawNodes(const DeviceTree& tree, uint16_t vendorId,
                                                 uint16_t productId);

// The vendor and product from the HID_ID line of a HID device's uevent text
// ("HID_ID=0003:00000C45:00005004"); false when there is no well-formed line.
bool ParseHidId(const std::string& uevent, uint16_t& vendorId, uint16_t& productId);

}  // namespace hidserv::hidraw
