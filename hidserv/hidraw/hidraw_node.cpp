#include "hidserv/hidraw/hidraw_node.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace hidserv::hidraw {

namespace {

// The kernel's largest HID report.
constexpr std::size_t kReadBufferSize = 16384;
// How long a write waits for a node that does not take the report at once.
constexpr int kWriteWaitMs = 1000;

bool MeansGone(int error) {
  return error == ENODEV || error == EIO || error == EPIPE || error == ECONNRESET ||
         error == ESHUTDOWN || error == EBADF || error == ENXIO;
}

}  // namespace

int OpenDeviceNode(const std::filesystem::path& devNode) {
  return ::open(devNode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

std::unique_ptr<HidrawNode> HidrawNode::Start(HidrawNodeInfo info, ReportDescriptor descriptor,
                                              int fd, ReportSink onReport, EndSink onEnd) {
  const int stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stopFd < 0) {
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<HidrawNode> node(new HidrawNode(std::move(info), std::move(descriptor), fd,
                                                  stopFd, std::move(onReport), std::move(onEnd)));
  try {
    node->reader_ = std::thread(&HidrawNode::ReadLoop, node.get());
  } catch (const std::system_error&) {
    return nullptr;  // the destructor closes both descriptors
  }
  return node;
}

HidrawNode::HidrawNode(HidrawNodeInfo info, ReportDescriptor descriptor, int fd, int stopFd,
                       ReportSink onReport, EndSink onEnd)
    : info_(std::move(info)),
      descriptor_(std::move(descriptor)),
      fd_(fd),
      stopFd_(stopFd),
      onReport_(std::move(onReport)),
      onEnd_(std::move(onEnd)) {}

HidrawNode::~HidrawNode() {
  if (reader_.joinable()) {
    const uint64_t one = 1;
    // An eventfd write fails only when its counter would overflow, which one write cannot do.
    (void)!::write(stopFd_, &one, sizeof one);
    reader_.join();
  }
  ::close(stopFd_);
  ::close(fd_);
}

bool HidrawNode::Write(std::span<const uint8_t> report) {
  if (ended_.load()) return false;
  std::lock_guard lock(writeMutex_);
  for (int waits = 0;;) {
    const ssize_t n = ::write(fd_, report.data(), report.size());
    if (n == static_cast<ssize_t>(report.size())) return true;
    if (n >= 0) return false;  // a report goes out whole or not at all
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && waits++ == 0) {
      pollfd pfd{fd_, POLLOUT, 0};
      if (::poll(&pfd, 1, kWriteWaitMs) > 0 && (pfd.revents & POLLOUT) != 0) continue;
      return false;
    }
    if (MeansGone(errno)) MarkEnded();
    return false;
  }
}

void HidrawNode::ReadLoop() {
  std::array<uint8_t, kReadBufferSize> buffer;
  std::array<pollfd, 2> fds{pollfd{fd_, POLLIN, 0}, pollfd{stopFd_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) return;  // asked to stop: the node itself may well be fine
    const short events = fds[0].revents;
    if ((events & POLLIN) == 0) {
      if ((events & (POLLERR | POLLHUP | POLLNVAL)) != 0) break;
      continue;
    }
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) {
      onReport_(*this, std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      break;  // end of file or an error: the device has gone
    }
  }
  MarkEnded();
}

void HidrawNode::MarkEnded() {
  if (!ended_.exchange(true)) onEnd_();
}

}  // namespace hidserv::hidraw
