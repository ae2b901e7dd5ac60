/*
 * Answers command reports from a recording. The constructor groups the replies by request bytes in
 * recorded order, and Respond looks a report up there and steps through its replies under mutex_.
 */
#include "recorded_keyboard.hpp"

#include <algorithm>
#include <cstdio>

#include "fake_device_tree.hpp"
#include "hidserv/hidraw/sysfs_enumeration.hpp"

namespace hidserv::hidraw::testing {

RecordedKeyboard::RecordedKeyboard(const KeyboardRecording& recording) {
  for (const RecordedExchange& exchange : recording.exchanges) {
    byRequest_[exchange.request].replies.push_back(exchange.reply);
  }
}

virt::Response RecordedKeyboard::Respond(std::span<const uint8_t> report) {
  std::lock_guard lock(mutex_);
  const auto found = byRequest_.find(std::vector<uint8_t>(report.begin(), report.end()));
  if (found == byRequest_.end()) return {};
  Replies& replies = found->second;
  const std::vector<uint8_t>& reply = replies.replies[replies.next];
  // Two replies are picked as 0, 1, 1 and so on. An entry exists only with at least one reply, so
  // size() - 1 cannot wrap.
  replies.next = std::min(replies.next + 1, replies.replies.size() - 1);
  virt::Report bytes{};
  // A short reply is padded with zeros, a long one cut to the report size.
  std::copy_n(reply.begin(), std::min(reply.size(), bytes.size()), bytes.begin());
  return {bytes, false, false};
}

void RecordedKeyboard::AddNodes(const KeyboardRecording& recording, FakeDeviceTree& tree) {
  if (recording.nodes.empty()) {
    tree.AddKeyboard();
    return;
  }
  for (const RecordedNode& node : recording.nodes) {
    uint16_t vendor = kKeyboardVendor;
    uint16_t product = kKeyboardProduct;
    ParseHidId("HID_ID=" + node.hidId + "\n", vendor, product);
    tree.AddNode(node.name, node.descriptor, vendor, product);
  }
}

}  // namespace hidserv::hidraw::testing
