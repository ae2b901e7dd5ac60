/*
 * Builds a temporary folder holding the sysfs and dev entries of hidraw nodes, so that device
 * enumeration can run against plain files. AddNode writes one node's files through WriteFile, and
 * the keyboard methods add or remove two neighbouring nodes at a time. All paths hang off root_,
 * which the constructor creates and the destructor deletes with whatever was written below it.
 */
#include "fake_device_tree.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "descriptor_files.hpp"

namespace hidserv::hidraw::testing {

FakeDeviceTree::FakeDeviceTree() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hidraw-tree-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name only after this
  // call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  std::filesystem::create_directories(root_ / "sys/class/hidraw");
  std::filesystem::create_directories(root_ / "dev");
}

FakeDeviceTree::~FakeDeviceTree() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ec);
}

void FakeDeviceTree::WriteFile(const std::filesystem::path& relative, const std::string& text) {
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void FakeDeviceTree::AddNode(const std::string& name, std::span<const uint8_t> descriptor,
                             uint16_t vendorId, uint16_t productId) {
  char hidId[64];
  // The default ids give 0003:00000C45:00005004.
  std::snprintf(hidId, sizeof hidId, "0003:%08X:%08X", vendorId, productId);
  const std::filesystem::path entry = std::filesystem::path("sys/class/hidraw") / name;
  // Each node its own minor number, as the kernel gives them: udev keeps its record by number.
  const std::string minor = name.substr(name.find_first_of("0123456789"));
  // For hidraw12 the minor is 12; a name without digits does not get here, because substr throws
  // std::out_of_range.
  WriteFile(entry / "uevent", "MAJOR=243\nMINOR=" + minor + "\nDEVNAME=" + name + "\n");
  WriteFile(entry / "dev", "243:" + minor + "\n");
  WriteFile(entry / "device/uevent",
            "DRIVER=hid-generic\nHID_ID=" + std::string(hidId) +
                "\nHID_NAME=Keyboard\nHID_PHYS=usb-0000:00:14.0-1/input0\n");
  // Built from iterators, the string keeps any zero bytes of the binary descriptor.
  WriteFile(entry / "device/report_descriptor", std::string(descriptor.begin(), descriptor.end()));
  WriteFile(std::filesystem::path("dev") / name, "");
}

void FakeDeviceTree::RemoveNode(const std::string& name) {
  std::filesystem::remove_all(root_ / "sys/class/hidraw" / name);
  std::filesystem::remove(root_ / "dev" / name);
}

void FakeDeviceTree::AddKeyboard(int first) {
  AddNode("hidraw" + std::to_string(first), LoadDescriptor("zelvor_keyboard_if0"));
  AddNode("hidraw" + std::to_string(first + 1), LoadDescriptor("zelvor_keyboard_if1"));
}

void FakeDeviceTree::RemoveKeyboard(int first) {
  RemoveNode("hidraw" + std::to_string(first));
  RemoveNode("hidraw" + std::to_string(first + 1));
}

}  // namespace hidserv::hidraw::testing
