// The library's working half: the keyboard's open hidraw nodes, the registrations that receive
// their reports and device-count changes, and the thread that follows hot-plug. The exported
// calls (library_api.hpp) check their request tags and then come here.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "hidserv/abi/hidserv_api.h"
#include "hidserv/common/registrations.hpp"
#include "hidserv/hidraw/hidraw_node.hpp"
#include "hidserv/hidraw/hotplug_monitor.hpp"
#include "hidserv/hidraw/sysfs_enumeration.hpp"

namespace hidserv::hidraw {

struct ServiceOptions {
  DeviceTree tree;                     // where sys/ and dev/ are
  NodeOpener opener = OpenDeviceNode;  // tests hand in socket pairs here
  HotplugSource hotplug = HotplugSource::kAuto;
  std::chrono::milliseconds rescanPeriod{1000};
  // Where the one-line notices for the user go (standard error by default).
  std::function<void(const std::string&)> notify;
};

class HidrawService {
 public:
  explicit HidrawService(ServiceOptions options);
  ~HidrawService();  // Stop()

  HidrawService(const HidrawService&) = delete;
  HidrawService& operator=(const HidrawService&) = delete;

  // Opens the nodes present now and starts following hot-plug; false when the threads or the
  // wake-up descriptors cannot be had.
  bool Start();
  // Ends every thread of the service and drops the registrations. Not from inside a callback.
  void Stop();

  // The number of keyboards whose unit can be used now.
  int DeviceCount(UnitKind unit) const;
  // Writes one report to the unit on the first keyboard that carries it.
  bool Write(UnitKind unit, std::span<const uint8_t> report);
  // A standing read on the unit (or, with no callback, the handle of a status write).
  HidServHandle Register(UnitKind unit, HidServCallback callback, uint32_t unitTag);
  // False for an unknown handle. A callback already under way may still finish.
  bool Delete(HidServHandle handle);

  // The LED unit's bytes as last written through this service.
  std::optional<std::vector<uint8_t>> LastLedStatus() const;

  bool UsesUdev() const;

 private:
  // "hidraw10" after "hidraw9", as the kernel numbers them.
  struct KernelOrder {
    bool operator()(const std::string& a, const std::string& b) const {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
  };
  using NodeMap = std::map<std::string, std::shared_ptr<HidrawNode>, KernelOrder>;
  static constexpr std::size_t kUnitCount = 3;

  void Run();
  void FullScan(bool announce);
  void ReapEndedNodes();
  void OpenNode(HidrawNodeInfo info);
  void Notify(const std::string& line) const;
  void DeliverReport(const HidrawNode& node, std::span<const uint8_t> report);
  void PostCountChanges(bool announce);
  int CountLocked(UnitKind unit) const;
  std::shared_ptr<HidrawNode> NodeForLocked(UnitKind unit) const;
  EventDispatcher* DispatcherOf(UnitKind unit) const;

  const ServiceOptions options_;
  Registrations registrations_;
  std::array<std::unique_ptr<EventDispatcher>, kUnitCount> dispatchers_;  // one thread per unit
  std::unique_ptr<HotplugMonitor> monitor_;
  std::thread thread_;

  mutable std::mutex mutex_;  // guards everything below
  NodeMap nodes_;
  std::array<int, kUnitCount> lastCounts_{};
  std::set<std::string> noticed_;  // nodes the user was already told we cannot open
  std::optional<std::vector<uint8_t>> lastLedStatus_;
  bool started_ = false;
  bool stopped_ = false;
};

}  // namespace hidserv::hidraw
