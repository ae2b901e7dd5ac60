// What wakes the service to look at the device tree again: udev's hidraw events where the udev
// daemon runs, otherwise a timer; plus pokes from the service itself (a node went away) and the
// request to stop. Between wake-ups the thread sleeps in poll(), so an idle library costs nothing.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

struct udev;
struct udev_monitor;

namespace hidserv::hidraw {

enum class HotplugSource {
  kAuto,    // udev when its daemon runs, else periodic rescans
  kRescan,  // periodic rescans only (fake trees in tests, containers)
};

class HotplugMonitor {
 public:
  enum class Wake {
    kStop,
    kDevicesChanged,  // a udev event, or the rescan period elapsed
    kPoke,            // Poke(): look at the open nodes again
  };

  // Nothing when no wake descriptor can be had.
  static std::unique_ptr<HotplugMonitor> Open(HotplugSource source,
                                              std::chrono::milliseconds rescanPeriod);
  ~HotplugMonitor();

  HotplugMonitor(const HotplugMonitor&) = delete;
  HotplugMonitor& operator=(const HotplugMonitor&) = delete;

  Wake Wait();
  void Poke();         // any thread
  void RequestStop();  // any thread; every later Wait() returns kStop
  bool UsesUdev() const { return monitor_ != nullptr; }

 private:
  HotplugMonitor(int wakeFd, std::chrono::milliseconds rescanPeriod)
      : wakeFd_(wakeFd), rescanPeriod_(rescanPeriod) {}
  bool OpenUdev();
  void DrainUdev();

  const int wakeFd_;
  const std::chrono::milliseconds rescanPeriod_;
  std::atomic<bool> stopping_{false};
  udev* udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
};

// True when a udev daemon runs on this machine (it leaves its control socket in /run/udev).
bool UdevDaemonRuns();

}  // namespace hidserv::hidraw
