// A keyboard as zelvorctl doctor --record found it, for developers to reproduce: its hidraw
// nodes (sysfs identity and report descriptor) and the replies it gave to read-only commands.
// Kept as text, one fact a line:
//
//   zelvor-keyboard-recording 1
//   node hidraw1
//   hid-id 0003:00000C45:00005004
//   hid-name Zelvor Keyboard
//   descriptor 05 0c 09 01 ...
//   request 04 03 00 ...
//   reply 04 03 00 ...
//
// "#" starts a comment line. A request is followed by the reply the keyboard gave to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hidserv::hidraw {

struct RecordedNode {
  std::string name;  // "hidraw1"
  std::string hidId;
  std::string hidName;
  std::vector<uint8_t> descriptor;
};

struct RecordedExchange {
  std::vector<uint8_t> request;
  std::vector<uint8_t> reply;
};

struct KeyboardRecording {
  std::string comment;  // written first, as "#" lines
  std::vector<RecordedNode> nodes;
  std::vector<RecordedExchange> exchanges;
};

std::string FormatRecording(const KeyboardRecording& recording);
// Nothing, with the line that is wrong in `error`, for text that is not a recording.
std::optional<KeyboardRecording> ParseRecording(const std::string& text, std::string& error);

}  // namespace hidserv::hidraw
