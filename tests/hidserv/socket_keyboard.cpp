/*
 * Stands in for hidraw device files with socket pairs: the library reads and writes one end, and a
 * thread per open serves the other. Open hands out the library's end and starts Serve, which
 * passes command reports to the responder and records the others for OutputReports. mutex_ guards
 * the connections, refusals, counts and recorded outputs that these threads and the test share.
 */
#include "socket_keyboard.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "fake_device_tree.hpp"

namespace hidserv::hidraw::testing {

SocketKeyboard::SocketKeyboard(FakeDeviceTree& tree)
    : SocketKeyboard(
          tree, [this](std::span<const uint8_t> report) { return keyboard_.Respond(report); }) {}

SocketKeyboard::SocketKeyboard(FakeDeviceTree& tree, Responder responder)
    : tree_(tree), responder_(std::move(responder)), stopFd_(::eventfd(0, EFD_CLOEXEC)) {
  // A write to a socket whose device side has closed raises SIGPIPE; a real hidraw node answers
  // such a write with an error instead, which is what the library is tested on.
  std::signal(SIGPIPE, SIG_IGN);
}

SocketKeyboard::~SocketKeyboard() {
  // The eventfd is never read, so one write keeps it readable and wakes each Serve thread. A
  // thread is joined before its descriptor is closed, as it may still be using it.
  const uint64_t one = 1;
  (void)!::write(stopFd_, &one, sizeof one);
  for (auto& connection : connections_) {
    connection->thread.join();
    ::close(connection->fd);
  }
  ::close(stopFd_);
}

NodeOpener SocketKeyboard::Opener() {
  // The opener captures this, so it must not be called once the SocketKeyboard is gone.
  return [this](const std::filesystem::path& devNode) { return Open(devNode); };
}

void SocketKeyboard::RefuseOpen(const std::string& name, int error) {
  std::lock_guard lock(mutex_);
  refusals_[name] = error;
}

int SocketKeyboard::Open(const std::filesystem::path& devNode) {
  const std::string name = devNode.filename().string();
  std::lock_guard lock(mutex_);
  // A name that was never refused gets 0 here, which lets the open go ahead; RefuseOpen with 0
  // lifts a refusal.
  if (const int error = refusals_[name]; error != 0) {
    errno = error;
    return -1;
  }
  // SOCK_SEQPACKET keeps message boundaries, so one write arrives as one report in recv. The
  // caller owns ends[0].
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return -1;
  auto connection = std::make_unique<Connection>();
  connection->name = name;
  connection->fd = ends[1];
  connection->thread = std::thread(&SocketKeyboard::Serve, this, connection.get());
  connections_.push_back(std::move(connection));
  ++openCounts_[name];
  return ends[0];
}

bool SocketKeyboard::SendReport(const std::string& name, std::span<const uint8_t> report) {
  std::lock_guard lock(mutex_);
  bool sent = false;
  for (auto& connection : connections_) {
    if (connection->name != name) continue;
    sent |= ::send(connection->fd, report.data(), report.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(report.size());
  }
  return sent;
}

void SocketKeyboard::Vanish(const std::string& name) {
  std::lock_guard lock(mutex_);
  for (auto& connection : connections_) {
    // Both ends now see the end of the file, and Serve returns. The sysfs entry stays, unlike with
    // an unplug response.
    if (connection->name == name) ::shutdown(connection->fd, SHUT_RDWR);
  }
}

std::vector<std::vector<uint8_t>> SocketKeyboard::OutputReports(const std::string& name,
                                                                std::size_t atLeast) {
  std::unique_lock lock(mutex_);
  // After five seconds the list is returned as it is, even if shorter than atLeast.
  outputArrived_.wait_for(lock, std::chrono::seconds(5),
                          [&] { return outputs_[name].size() >= atLeast; });
  return outputs_[name];
}

int SocketKeyboard::OpenCount(const std::string& name) {
  std::lock_guard lock(mutex_);
  return openCounts_[name];
}

void SocketKeyboard::Serve(Connection* connection) {
  std::array<uint8_t, 4096> buffer;
  std::array<pollfd, 2> fds{pollfd{connection->fd, POLLIN, 0}, pollfd{stopFd_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
    if (fds[1].revents != 0) return;
    const ssize_t n = ::recv(connection->fd, buffer.data(), buffer.size(), 0);
    if (n <= 0) return;  // the library closed the node, or the node vanished
    const std::span<const uint8_t> report(buffer.data(), static_cast<std::size_t>(n));
    if (report[0] != kCommandReportId) {
      // The LED state is set before the report is recorded, so a test that sees the report in
      // OutputReports finds the state already applied.
      if (report[0] == 5) keyboard_.SetLedStatus(report);
      std::lock_guard lock(mutex_);
      outputs_[connection->name].emplace_back(report.begin(), report.end());
      outputArrived_.notify_all();
      continue;
    }
    // Called without mutex_, so with several connections open the responder can run on several
    // threads at once.
    const virt::Response response = responder_(report);
    if (response.unplug) {
      // Pulled out in the middle of the transfer: the node leaves sysfs and its file ends.
      tree_.RemoveNode(connection->name);
      ::shutdown(connection->fd, SHUT_RDWR);
      return;
    }
    if (response.reply) {
      // The library may have closed the node meanwhile; that is its business.
      (void)::send(connection->fd, response.reply->data(), response.reply->size(), MSG_NOSIGNAL);
    }
  }
}

}  // namespace hidserv::hidraw::testing
