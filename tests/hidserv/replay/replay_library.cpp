// libHidServReplay.so: the hidraw library, exports and all, over a recorded keyboard instead of
// the machine's devices. ZELVOR_REPLAY names the recording (zelvorctl doctor --record); its nodes
// are laid out in a fake sysfs tree of their own and every open of one is answered from the
// recording. Load it as ZELVOR_HIDSERV=/path/to/libHidServReplay.so; tests only.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fake_device_tree.hpp"
#include "hidserv/hidraw/keyboard_recording.hpp"
#include "hidserv/hidraw/library_api.hpp"
#include "recorded_keyboard.hpp"
#include "socket_keyboard.hpp"

namespace {

using namespace hidserv::hidraw;

// Made when the library is loaded and kept to the end of the process, whose threads may still use
// them at exit; only the tree's folder is removed then.
testing::FakeDeviceTree* theTree = nullptr;

void RemoveTree() {
  std::error_code ignored;
  std::filesystem::remove_all(theTree->Root(), ignored);
}

__attribute__((constructor)) void LoadRecording() {
  const char* path = std::getenv("ZELVOR_REPLAY");
  if (path == nullptr) return;  // Init finds no keyboard
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const auto recording = ParseRecording(text, error);
  if (!recording) {
    std::fprintf(stderr, "libHidServReplay: %s: %s\n", path, error.c_str());
    return;
  }
  theTree = new testing::FakeDeviceTree;
  std::atexit(RemoveTree);
  testing::RecordedKeyboard::AddNodes(*recording, *theTree);
  auto* keyboard = new testing::RecordedKeyboard(*recording);
  auto* sockets = new testing::SocketKeyboard(
      *theTree, [keyboard](std::span<const uint8_t> report) { return keyboard->Respond(report); });
  ServiceOptions options;
  options.tree.root = theTree->Root();
  options.opener = sockets->Opener();
  api::SetServiceOptions(std::move(options));
}

}  // namespace
