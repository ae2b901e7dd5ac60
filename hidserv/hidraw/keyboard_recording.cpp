#include "hidserv/hidraw/keyboard_recording.hpp"

#include <cstdio>
#include <sstream>

namespace hidserv::hidraw {

namespace {

constexpr const char* kFirstLine = "zelvor-keyboard-recording 1";
// The kernel refuses report descriptors longer than this; reports are 64 bytes.
constexpr std::size_t kMaxBytes = 4096;

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char byte[4];
  for (uint8_t b : bytes) {
    std::snprintf(byte, sizeof byte, text.empty() ? "%02x" : " %02x", b);
    text += byte;
  }
  return text;
}

bool ParseHex(const std::string& text, std::vector<uint8_t>& bytes) {
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (word.size() != 2 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return false;
    bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
  }
  return !bytes.empty() && bytes.size() <= kMaxBytes;
}

}  // namespace

std::string FormatRecording(const KeyboardRecording& recording) {
  std::ostringstream out;
  out << kFirstLine << '\n';
  std::istringstream comment(recording.comment);
  for (std::string line; std::getline(comment, line);) out << "# " << line << '\n';
  for (const RecordedNode& node : recording.nodes) {
    out << "node " << node.name << '\n';
    if (!node.hidId.empty()) out << "hid-id " << node.hidId << '\n';
    if (!node.hidName.empty()) out << "hid-name " << node.hidName << '\n';
    out << "descriptor " << Hex(node.descriptor) << '\n';
  }
  for (const RecordedExchange& exchange : recording.exchanges) {
    out << "request " << Hex(exchange.request) << '\n';
    out << "reply " << Hex(exchange.reply) << '\n';
  }
  return out.str();
}

std::optional<KeyboardRecording> ParseRecording(const std::string& text, std::string& error) {
  KeyboardRecording recording;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  const auto wrong = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  bool awaitingReply = false;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kFirstLine) return wrong("not a keyboard recording");
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "node") {
      if (value.empty()) return wrong("a node without a name");
      recording.nodes.push_back({value, {}, {}, {}});
    } else if (key == "hid-id" || key == "hid-name" || key == "descriptor") {
      if (recording.nodes.empty()) return wrong(key + " before any node");
      RecordedNode& node = recording.nodes.back();
      if (key == "hid-id") node.hidId = value;
      if (key == "hid-name") node.hidName = value;
      if (key == "descriptor" && !ParseHex(value, node.descriptor))
        return wrong("a descriptor that is not hexadecimal bytes");
    } else if (key == "request" || key == "reply") {
      if ((key == "reply") != awaitingReply) return wrong(key + " out of turn");
      std::vector<uint8_t> bytes;
      if (!ParseHex(value, bytes)) return wrong(key + " that is not hexadecimal bytes");
      if (key == "request") {
        recording.exchanges.push_back({std::move(bytes), {}});
      } else {
        recording.exchanges.back().reply = std::move(bytes);
      }
      awaitingReply = !awaitingReply;
    } else {
      return wrong("unknown '" + key + "'");
    }
  }
  if (number == 0) return wrong("empty");
  if (awaitingReply) return wrong("a request without its reply");
  return recording;
}

}  // namespace hidserv::hidraw
