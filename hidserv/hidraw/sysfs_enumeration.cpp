#include "hidserv/hidraw/sysfs_enumeration.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace hidserv::hidraw {

namespace {

// The kernel refuses report descriptors longer than this.
constexpr std::size_t kMaxDescriptorSize = 4096;
// uevent files are a few hundred bytes.
constexpr std::size_t kMaxUeventSize = 16384;

// Reads to the end of the file, since sysfs attributes do not report their real content length.
// The limit is compared after the read, so `out` may hold data even on false.
bool ReadSmallFile(const std::filesystem::path& path, std::size_t limit, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad() || out.size() > limit) return false;
  return true;
}

// The value of KEY=value in uevent text, or empty.
std::string UeventValue(const std::string& uevent, const std::string& key) {
  std::istringstream lines(uevent);
  std::string line;
  while (std::getline(lines, line)) {
    // The length test keeps the index of the '=' test in range, and that test stops a key from
    // matching a longer one that begins with it.
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
        line[key.size()] == '=') {
      return line.substr(key.size() + 1);
    }
  }
  return {};
}

// strtoul alone would take leading spaces, a sign or 0x, so each character must also be a hex
// digit. Eight digits at most cannot overflow: "00000C45" gives 0xC45.
bool ParseHex(const std::string& text, unsigned long max, unsigned long& out) {
  if (text.empty() || text.size() > 8) return false;
  char* end = nullptr;
  out = std::strtoul(text.c_str(), &end, 16);
  return *end == '\0' && out <= max && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c));
  });
}

// "hidraw12" sorts after "hidraw2".
bool KernelOrder(const HidrawNodeInfo& a, const HidrawNodeInfo& b) {
  if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
  return a.name < b.name;
}

// The node's name under /dev: DEVNAME from the class entry's uevent, else the entry's own name.
// A name that would leave /dev, or names no file in it ("." or a folder), is not trusted.
std::filesystem::path DevNodeOf(const DeviceTree& tree, const std::filesystem::path& entry,
                                const std::string& name) {
  std::string uevent;
  std::string devName;
  if (ReadSmallFile(entry / "uevent", kMaxUeventSize, uevent))
    devName = UeventValue(uevent, "DEVNAME");
  const std::filesystem::path relative = std::filesystem::path(devName).lexically_normal();
  if (devName.empty() || relative.is_absolute() || !relative.has_filename() ||
      *relative.begin() == ".." || *relative.begin() == ".")
    return tree.DevDir() / name;
  return tree.DevDir() / relative;
}

}  // namespace

bool ParseHidId(const std::string& uevent, uint16_t& vendorId, uint16_t& productId) {
  const std::string id = UeventValue(uevent, "HID_ID");
  const std::size_t first = id.find(':');
  // A missing first colon is passed on as npos, because npos + 1 would wrap to 0.
  const std::size_t second = first == std::string::npos ? first : id.find(':', first + 1);
  if (second == std::string::npos) return false;
  unsigned long bus = 0;
  unsigned long vendor = 0;
  unsigned long product = 0;
  if (!ParseHex(id.substr(0, first), 0xFFFF, bus) ||
      !ParseHex(id.substr(first + 1, second - first - 1), 0xFFFF, vendor) ||
      !ParseHex(id.substr(second + 1), 0xFFFF, product)) {
    return false;
  }
  // Written only once all three fields have parsed, so a false return leaves both outputs as they
  // were.
  vendorId = static_cast<uint16_t>(vendor);
  productId = static_cast<uint16_t>(product);
  return true;
}

std::vector<HidrawNodeInfo> EnumerateHidrawNodes(const DeviceTree& tree, uint16_t vendorId,
                                                 uint16_t productId) {
  std::vector<HidrawNodeInfo> nodes;
  std::error_code ec;
  std::filesystem::directory_iterator it(tree.HidrawClassDir(), ec);
  if (ec) return nodes;  // no hidraw class: no HID devices at all
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::filesystem::path entry = it->path();
    const std::string name = entry.filename().string();
    if (name.rfind("hidraw", 0) != 0) continue;

    std::string uevent;
    HidrawNodeInfo info;
    if (!ReadSmallFile(entry / "device/uevent", kMaxUeventSize, uevent) ||
        !ParseHidId(uevent, info.vendorId, info.productId) || info.vendorId != vendorId ||
        info.productId != productId) {
      continue;
    }
    std::string descriptor;
    if (!ReadSmallFile(entry / "device/report_descriptor", kMaxDescriptorSize, descriptor))
      continue;
    info.name = name;
    info.devNode = DevNodeOf(tree, entry, name);
    info.reportDescriptor.assign(descriptor.begin(), descriptor.end());
    nodes.push_back(std::move(info));
  }
  std::sort(nodes.begin(), nodes.end(), KernelOrder);
  return nodes;
}

}  // namespace hidserv::hidraw
