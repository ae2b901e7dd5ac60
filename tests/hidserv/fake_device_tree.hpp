// A throw-away folder laid out like /sys and /dev for the keyboard's hidraw nodes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace hidserv::hidraw::testing {

inline constexpr uint16_t kKeyboardVendor = 0x0C45;
inline constexpr uint16_t kKeyboardProduct = 0x5004;

class FakeDeviceTree {
 public:
  FakeDeviceTree();
  ~FakeDeviceTree();
  FakeDeviceTree(const FakeDeviceTree&) = delete;
  FakeDeviceTree& operator=(const FakeDeviceTree&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // sys/class/hidraw/<name>/{uevent, device/uevent, device/report_descriptor} and dev/<name>.
  void AddNode(const std::string& name, std::span<const uint8_t> descriptor,
               uint16_t vendorId = kKeyboardVendor, uint16_t productId = kKeyboardProduct);
  // Writes a file below the root, creating its folders (for odd entries).
  void WriteFile(const std::filesystem::path& relative, const std::string& text);
  void RemoveNode(const std::string& name);

  // Our keyboard as the kernel shows it: hidraw<first> the boot keyboard, hidraw<first+1> the
  // interface with the consumer, command and LED units.
  void AddKeyboard(int first = 0);
  void RemoveKeyboard(int first = 0);

 private:
  std::filesystem::path root_;
};

}  // namespace hidserv::hidraw::testing
