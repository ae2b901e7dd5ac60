#include "hidserv/hidraw/hotplug_monitor.hpp"

#include <fcntl.h>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace hidserv::hidraw {

bool UdevDaemonRuns() {
  return ::access("/run/udev/control", F_OK) == 0;
}

std::unique_ptr<HotplugMonitor> HotplugMonitor::Open(HotplugSource source,
                                                     std::chrono::milliseconds rescanPeriod) {
  const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) return nullptr;
  std::unique_ptr<HotplugMonitor> monitor(new HotplugMonitor(wakeFd, rescanPeriod));
  // Without udev events (no daemon, or it cannot be reached) the timer takes over.
  if (source == HotplugSource::kAuto && UdevDaemonRuns()) (void)monitor->OpenUdev();
  return monitor;
}

HotplugMonitor::~HotplugMonitor() {
  if (monitor_ != nullptr) udev_monitor_unref(monitor_);
  if (udev_ != nullptr) udev_unref(udev_);
  ::close(wakeFd_);
}

bool HotplugMonitor::OpenUdev() {
  udev_ = udev_new();
  if (udev_ == nullptr) return false;
  // "udev" events come after the rules ran, so the node's permissions are final by then.
  monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
  if (monitor_ != nullptr &&
      udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) >= 0 &&
      udev_monitor_enable_receiving(monitor_) >= 0) {
    const int fd = udev_monitor_get_fd(monitor_);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) >= 0) return true;
  }
  if (monitor_ != nullptr) udev_monitor_unref(monitor_);
  monitor_ = nullptr;
  udev_unref(udev_);
  udev_ = nullptr;
  return false;
}

HotplugMonitor::Wake HotplugMonitor::Wait() {
  std::array<pollfd, 2> fds{pollfd{wakeFd_, POLLIN, 0},
                            pollfd{monitor_ ? udev_monitor_get_fd(monitor_) : -1, POLLIN, 0}};
  const int timeout = monitor_ ? -1 : static_cast<int>(rescanPeriod_.count());
  for (;;) {
    if (stopping_.load()) return Wake::kStop;
    const int ready = ::poll(fds.data(), fds.size(), timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (stopping_.load()) return Wake::kStop;
    if (ready <= 0) return Wake::kDevicesChanged;  // the rescan period elapsed
    if ((fds[1].revents & (POLLERR | POLLNVAL)) != 0) {
      // The udev socket broke: carry on with the timer rather than spin on it.
      udev_monitor_unref(monitor_);
      monitor_ = nullptr;
      return Wake::kDevicesChanged;
    }
    if (fds[1].revents != 0) {
      DrainUdev();
      return Wake::kDevicesChanged;
    }
    uint64_t pokes = 0;
    // Pokes are counted; reading resets the counter. EAGAIN only means another reader won.
    (void)!::read(wakeFd_, &pokes, sizeof pokes);
    return Wake::kPoke;
  }
}

void HotplugMonitor::Poke() {
  const uint64_t one = 1;
  // Fails only when the counter would overflow, and then a wake-up is pending anyway.
  (void)!::write(wakeFd_, &one, sizeof one);
}

void HotplugMonitor::RequestStop() {
  stopping_.store(true);
  Poke();
}

void HotplugMonitor::DrainUdev() {
  // We look at sysfs afresh after every burst, so the events themselves are not needed.
  while (udev_device* device = udev_monitor_receive_device(monitor_)) udev_device_unref(device);
}

}  // namespace hidserv::hidraw
