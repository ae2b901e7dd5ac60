// zelvor-hidraw-units: run by udev for each hidraw node of the keyboard. It reads the node's
// report descriptor and prints, as udev's IMPORT{program} reads them, the units the configuration
// program uses on it and whether it carries the keyboard's keystrokes:
//
//   ZELVOR_UNITS=command,consumer,led
//   ZELVOR_KEYSTROKES=0
//
// The rule gives the seat's user access only to a node with units. A descriptor that cannot be
// read or parsed prints nothing, so such a node stays closed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hidserv/hidraw/node_units.hpp"
#include "hidserv/hidraw/report_descriptor.hpp"

namespace {

// The kernel refuses report descriptors longer than this.
constexpr std::size_t kMaxDescriptorSize = 4096;

constexpr const char* kUsage =
    "usage: zelvor-hidraw-units SYSFS_NODE_FOLDER\n"
    "  e.g. zelvor-hidraw-units /sys/class/hidraw/hidraw1 (udev passes %S%p)\n";

bool ReadDescriptor(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !bytes.empty() && bytes.size() <= kMaxDescriptorSize;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, argc == 2 && std::string(argv[1]) == "--help" ? stdout : stderr);
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const std::filesystem::path file = std::filesystem::path(argv[1]) / "device/report_descriptor";
  std::vector<uint8_t> bytes;
  if (!ReadDescriptor(file, bytes)) {
    std::fprintf(stderr, "zelvor-hidraw-units: cannot read %s\n", file.c_str());
    return 1;
  }
  const auto descriptor = hidserv::hidraw::ParseReportDescriptor(bytes);
  if (!descriptor) {
    std::fprintf(stderr, "zelvor-hidraw-units: %s is not a report descriptor we can read\n",
                 file.c_str());
    return 1;
  }
  const hidserv::hidraw::NodeUnits units = hidserv::hidraw::UnitsOf(*descriptor);
  if (units.AnyUnit()) std::printf("ZELVOR_UNITS=%s\n", units.UnitNames().c_str());
  std::printf("ZELVOR_KEYSTROKES=%d\n", units.keystrokes ? 1 : 0);
  return 0;
}
