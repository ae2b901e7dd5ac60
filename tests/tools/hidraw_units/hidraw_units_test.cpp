// zelvor-hidraw-units, as udev runs it, on nodes of several shapes: it names the program's units
// (which the rule then opens to the seat's user) and says when keystrokes share the node.
#include <gtest/gtest.h>

#include "descriptor_files.hpp"
#include "fake_device_tree.hpp"
#include "support/run_process.hpp"

namespace {

using hidserv::hidraw::testing::FakeDeviceTree;
using hidserv::hidraw::testing::LoadDescriptor;

zelvor_test::ProcessOutcome RunHelper(const std::string& folder) {
  return zelvor_test::RunProcess(std::string(ZELVOR_DIST_DIR) + "/zelvor-hidraw-units", {folder});
}

struct Shape {
  const char* descriptor;
  const char* output;  // what udev imports
};

TEST(HidrawUnitsHelper, NamesTheUnitsOfEachShapeOfNode) {
  const Shape kShapes[] = {
      {"zelvor_keyboard_if0", "ZELVOR_KEYSTROKES=1\n"},  // boot keyboard: no access
      {"zelvor_keyboard_if1", "ZELVOR_UNITS=command,consumer,led\nZELVOR_KEYSTROKES=0\n"},
      {"zelvor_keyboard_shared", "ZELVOR_UNITS=led\nZELVOR_KEYSTROKES=1\n"},
      {"zelvor_keyboard_command_only", "ZELVOR_UNITS=command\nZELVOR_KEYSTROKES=0\n"},
      // A real keyboard whose consumer keys share the node with its keystrokes.
      {"ite_8595_keyboard", "ZELVOR_UNITS=consumer\nZELVOR_KEYSTROKES=1\n"},
      {"wheel_mouse", "ZELVOR_KEYSTROKES=0\n"},
  };
  FakeDeviceTree tree;
  int number = 0;
  for (const Shape& shape : kShapes) {
    const std::string name = "hidraw" + std::to_string(number++);
    tree.AddNode(name, LoadDescriptor(shape.descriptor));
    const auto outcome = RunHelper((tree.Root() / "sys/class/hidraw" / name).string());
    EXPECT_EQ(outcome.exitCode, 0) << shape.descriptor;
    EXPECT_EQ(outcome.output, shape.output) << shape.descriptor;
  }
}

TEST(HidrawUnitsHelper, PrintsNothingForADescriptorItCannotRead) {
  FakeDeviceTree tree;
  tree.AddNode("hidraw0", std::vector<uint8_t>{0x05, 0x01, 0x09, 0x06, 0xA1, 0x01});  // unclosed
  const auto broken = RunHelper((tree.Root() / "sys/class/hidraw/hidraw0").string());
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_EQ(broken.output.find("ZELVOR_"), std::string::npos) << broken.output;

  const auto missing = RunHelper((tree.Root() / "sys/class/hidraw/hidraw9").string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.output.find("ZELVOR_"), std::string::npos) << missing.output;
}

}  // namespace
