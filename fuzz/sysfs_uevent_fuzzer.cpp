// sysfs tells the library which hidraw nodes are the keyboard's: a HID device's uevent (HID_ID),
// the node's own uevent (DEVNAME) and its report descriptor. Whatever they hold, a node is found
// only for the vendor and product its HID_ID names, and its device node never lies outside /dev.
//
// The input is the device's uevent, the node's uevent and the report descriptor, the first two
// each ended by a NUL byte; they are written to a small sysfs tree in a folder of the run's own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "hidserv/hidraw/sysfs_enumeration.hpp"
#include "run_folder.hpp"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
  if (!condition) std::abort();
}

fs::path& Root() {
  static fs::path root;
  return root;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The next part of the input, up to a NUL byte or the end.
std::string_view Take(std::string_view& input) {
  const std::size_t end = std::min(input.find('\0'), input.size());
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(std::min(end + 1, input.size()));
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Root() = fuzzing::MakeRunFolder("sysfs");
  fs::create_directories(Root() / "sys/class/hidraw/hidraw0/device");
  fs::create_directories(Root() / "dev");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string deviceUevent(Take(input));
  const std::string_view nodeUevent = Take(input);
  const fs::path node = Root() / "sys/class/hidraw/hidraw0";
  Write(node / "device/uevent", deviceUevent);
  Write(node / "uevent", nodeUevent);
  Write(node / "device/report_descriptor", input);

  uint16_t vendor = 0;
  uint16_t product = 0;
  const bool named = hidserv::hidraw::ParseHidId(deviceUevent, vendor, product);
  const hidserv::hidraw::DeviceTree tree{Root()};
  const auto nodes = hidserv::hidraw::EnumerateHidrawNodes(tree, vendor, product);
  if (!named) {
    Check(nodes.empty());
    return 0;
  }
  // Files past the kernel's sizes are refused as a whole.
  const bool fits = deviceUevent.size() <= 16384 && input.size() <= 4096;
  Check(nodes.size() == (fits ? 1u : 0u));
  for (const auto& found : nodes) {
    Check(found.vendorId == vendor && found.productId == product);
    Check(found.name == "hidraw0");
    Check(std::ranges::equal(found.reportDescriptor, input,
                             [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
    const fs::path relative = found.devNode.lexically_normal().lexically_relative(tree.DevDir());
    Check(!relative.empty() && *relative.begin() != ".." && *relative.begin() != ".");
  }
  return 0;
}
