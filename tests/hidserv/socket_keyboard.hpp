// The device side of a fake tree's hidraw nodes: every open of a node gets one end of a socket
// pair (datagrams keep report boundaries as hidraw does), and the other end is served by the
// virtual keyboard: command reports are answered, output reports are kept, and the test can send
// input reports or make the node vanish.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "hidserv/hidraw/hidraw_node.hpp"
#include "hidserv/virtual/virtual_keyboard.hpp"

namespace hidserv::hidraw::testing {

class FakeDeviceTree;

class SocketKeyboard {
 public:
  // What answers a command report: the virtual keyboard, or a recorded one.
  using Responder = std::function<virt::Response(std::span<const uint8_t> report)>;

  // `tree` loses the node's entries when a fault unplugs the keyboard mid-transfer.
  explicit SocketKeyboard(FakeDeviceTree& tree);
  SocketKeyboard(FakeDeviceTree& tree, Responder responder);
  ~SocketKeyboard();
  SocketKeyboard(const SocketKeyboard&) = delete;
  SocketKeyboard& operator=(const SocketKeyboard&) = delete;

  virt::VirtualKeyboard& Keyboard() { return keyboard_; }

  // The opener the service is given.
  NodeOpener Opener();
  // Later opens of the node fail with this errno (0: open normally again).
  void RefuseOpen(const std::string& name, int error);

  // Sends an input report on every open connection of the node; false when none is open.
  bool SendReport(const std::string& name, std::span<const uint8_t> report);
  // Closes the device side of the node's connections: the library reads end of file.
  void Vanish(const std::string& name);

  // Output reports other than command reports that reached the node, oldest first; waits up to
  // five seconds for at least `atLeast` of them.
  std::vector<std::vector<uint8_t>> OutputReports(const std::string& name, std::size_t atLeast = 0);
  int OpenCount(const std::string& name);

  static constexpr uint8_t kCommandReportId = 4;

 private:
  struct Connection {
    std::string name;
    int fd = -1;
    std::thread thread;
  };

  int Open(const std::filesystem::path& devNode);
  void Serve(Connection* connection);

  FakeDeviceTree& tree_;
  virt::VirtualKeyboard keyboard_;
  const Responder responder_;
  const int stopFd_;
  std::mutex mutex_;
  std::condition_variable outputArrived_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::map<std::string, int> refusals_;
  std::map<std::string, int> openCounts_;
  std::map<std::string, std::vector<std::vector<uint8_t>>> outputs_;
};

}  // namespace hidserv::hidraw::testing
