/*
 * Runs the sysfs scan over a fake device tree and checks which hidraw nodes it returns, in what
 * order and with which device paths. Each enumeration test first fills the tree, then hands its
 * root to EnumerateHidrawNodes with the keyboard's vendor and product ids, since the result
 * reflects the files present at the time of the call. The parser for the HID_ID line is tested
 * apart from the tree, on plain strings.
 */
#include "hidserv/hidraw/sysfs_enumeration.hpp"

#include <gtest/gtest.h>

#include "descriptor_files.hpp"
#include "fake_device_tree.hpp"

namespace hidserv::hidraw {
namespace {

using testing::FakeDeviceTree;
using testing::kKeyboardProduct;
using testing::kKeyboardVendor;
using testing::LoadDescriptor;

std::vector<std::string> NamesOf(const std::vector<HidrawNodeInfo>& nodes) {
  std::vector<std::string> names;
  for (const HidrawNodeInfo& n : nodes) names.push_back(n.name);
  return names;
}

TEST(SysfsEnumerationTest, ListsOnlyTheKeyboardsNodesInKernelOrder) {
  FakeDeviceTree tree;
  const std::vector<uint8_t> ours = LoadDescriptor("zelvor_keyboard_if1");
  // Added in the order 10, 2, which is also their order as text, so only a comparison by number
  // gives the expected hidraw2, hidraw10.
  tree.AddNode("hidraw10", ours);
  tree.AddNode("hidraw2", ours);
  tree.AddNode("hidraw3", LoadDescriptor("mi_wireless_mouse"), 0x2717, 0x003B);
  tree.AddNode("hidraw4", ours, kKeyboardVendor, 0x5005);  // another product of the vendor
  tree.WriteFile("sys/class/hidraw/hidraw5/device/uevent", "HID_ID=0003:00000C45:00005004\n");
  // hidraw5 has no report descriptor (it is leaving): left out.

  const std::vector<HidrawNodeInfo> nodes =
      EnumerateHidrawNodes(DeviceTree{tree.Root()}, kKeyboardVendor, kKeyboardProduct);
  EXPECT_EQ(NamesOf(nodes), (std::vector<std::string>{"hidraw2", "hidraw10"}));
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].devNode, tree.Root() / "dev/hidraw2");
  EXPECT_EQ(nodes[0].vendorId, kKeyboardVendor);
  EXPECT_EQ(nodes[0].productId, kKeyboardProduct);
  EXPECT_EQ(nodes[0].reportDescriptor, ours);
}

TEST(SysfsEnumerationTest, FindsTheDeviceNodeByItsDevName) {
  FakeDeviceTree tree;
  tree.AddNode("hidraw1", LoadDescriptor("zelvor_keyboard_if1"));
  // DEVNAME is taken relative to the tree's dev folder and may contain a subfolder, so this node
  // must come out as dev/input/hidraw-kbd.
  tree.WriteFile("sys/class/hidraw/hidraw1/uevent", "MAJOR=243\nDEVNAME=input/hidraw-kbd\n");
  // Names that leave /dev, or name /dev itself or a folder in it, are not used.
  const char* untrusted[] = {"../../etc/passwd", ".", "input/..", "input/", "/dev/hidraw0"};
  for (int i = 0; i < 5; ++i) {
    const std::string name = "hidraw" + std::to_string(i + 2);
    tree.AddNode(name, LoadDescriptor("zelvor_keyboard_if1"));
    tree.WriteFile("sys/class/hidraw/" + name + "/uevent",
                   std::string("DEVNAME=") + untrusted[i] + "\n");
  }

  const std::vector<HidrawNodeInfo> nodes =
      EnumerateHidrawNodes(DeviceTree{tree.Root()}, kKeyboardVendor, kKeyboardProduct);
  // An unusable DEVNAME does not drop the node: all five stay listed under dev with their kernel
  // names. With hidraw1 first, entry i + 1 is hidraw(i + 2).
  ASSERT_EQ(nodes.size(), 6u);
  EXPECT_EQ(nodes[0].devNode, tree.Root() / "dev/input/hidraw-kbd");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(nodes[i + 1].devNode, tree.Root() / "dev" / ("hidraw" + std::to_string(i + 2)))
        << untrusted[i];
  }
}

TEST(SysfsEnumerationTest, NoHidrawClassMeansNoNodes) {
  FakeDeviceTree tree;
  std::filesystem::remove_all(tree.Root() / "sys");
  EXPECT_TRUE(
      EnumerateHidrawNodes(DeviceTree{tree.Root()}, kKeyboardVendor, kKeyboardProduct).empty());
}

TEST(SysfsEnumerationTest, ParsesTheHidIdLine) {
  struct Case {
    const char* uevent;
    bool ok;
    uint16_t vendor;
    uint16_t product;
  };
  // The fields are bus, vendor and product in hexadecimal. An id above 16 bits is refused, so
  // 00010C45 must not be cut to 0C45.
  const Case cases[] = {
      {"DRIVER=hid-generic\nHID_ID=0003:00000C45:00005004\nHID_NAME=x\n", true, 0x0C45, 0x5004},
      {"HID_ID=0005:000005AC:00000256", true, 0x05AC, 0x0256},
      {"HID_ID=0003:00000c45:00005004\n", true, 0x0C45, 0x5004},
      {"XHID_ID=0003:00000C45:00005004\n", false, 0, 0},
      {"HID_ID=0003:00010C45:00005004\n", false, 0, 0},  // more than 16 bits
      {"HID_ID=0003:00000C45\n", false, 0, 0},
      {"HID_ID=0003:0000 C45:00005004\n", false, 0, 0},
      {"HID_ID=0003::00005004\n", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    uint16_t vendor = 0;
    uint16_t product = 0;
    EXPECT_EQ(ParseHidId(c.uevent, vendor, product), c.ok) << c.uevent;
    if (c.ok) {
      EXPECT_EQ(vendor, c.vendor) << c.uevent;
      EXPECT_EQ(product, c.product) << c.uevent;
    }
  }
}

}  // namespace
}  // namespace hidserv::hidraw
