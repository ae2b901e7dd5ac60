// A keyboard played back from a recording (zelvorctl doctor --record): each command report the
// recording holds is answered with the reply recorded for it, a request recorded several times
// with its replies in turn (then the last one again), and any other request gets no reply.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "hidserv/hidraw/keyboard_recording.hpp"
#include "hidserv/virtual/virtual_keyboard.hpp"

namespace hidserv::hidraw::testing {

class FakeDeviceTree;

class RecordedKeyboard {
 public:
  explicit RecordedKeyboard(const KeyboardRecording& recording);

  // For SocketKeyboard's responder; any thread.
  virt::Response Respond(std::span<const uint8_t> report);

  // The recording's hidraw nodes in the tree; our keyboard's two interfaces when it names none
  // (a recording of the virtual keyboard).
  static void AddNodes(const KeyboardRecording& recording, FakeDeviceTree& tree);

 private:
  struct Replies {
    std::vector<std::vector<uint8_t>> replies;
    std::size_t next = 0;
  };
  std::mutex mutex_;
  std::map<std::vector<uint8_t>, Replies> byRequest_;
};

}  // namespace hidserv::hidraw::testing
