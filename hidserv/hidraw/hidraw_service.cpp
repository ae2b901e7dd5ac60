#include "hidserv/hidraw/hidraw_service.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "hidserv/abi/unit_id.hpp"
#include "hidserv/hidraw/input_report.hpp"
#include "hidserv/hidraw/node_units.hpp"
#include "hidserv/hidraw/report_descriptor.hpp"

namespace hidserv::hidraw {

namespace {

std::size_t IndexOf(UnitKind unit) {
  return static_cast<std::size_t>(unit);
}

bool CarriesUnit(const ReportDescriptor& descriptor, UnitKind unit) {
  const UnitId& id = UnitIdOf(unit);
  return descriptor.FindCollection(id.usagePage, id.usage) != nullptr;
}

// Nodes that carry none of the keyboard's units stay closed: we have no business reading plain
// keystrokes.
bool CarriesAnyUnit(const ReportDescriptor& descriptor) {
  return UnitsOf(descriptor).AnyUnit();
}

bool LiveNodeCarries(const HidrawNode& node, UnitKind unit) {
  return !node.Ended() && CarriesUnit(node.Descriptor(), unit);
}

}  // namespace

HidrawService::HidrawService(ServiceOptions options) : options_(std::move(options)) {}

HidrawService::~HidrawService() {
  Stop();
}

bool HidrawService::Start() {
  {
    std::lock_guard lock(mutex_);
    if (started_ || stopped_) return started_ && !stopped_;
  }
  // udev's events are about the machine's own /sys; a tree elsewhere is watched by rescanning.
  const HotplugSource source =
      options_.tree.root == std::filesystem::path("/") ? options_.hotplug : HotplugSource::kRescan;
  monitor_ = HotplugMonitor::Open(source, options_.rescanPeriod);
  if (!monitor_) return false;
  try {
    for (UnitKind unit : kUnits) {
      dispatchers_[IndexOf(unit)] = std::make_unique<EventDispatcher>(registrations_, unit);
    }
    FullScan(/*announce=*/false);  // the caller asks for the first counts itself
    thread_ = std::thread(&HidrawService::Run, this);
  } catch (const std::system_error&) {
    return false;  // Stop(), from the destructor, undoes what was started
  }
  std::lock_guard lock(mutex_);
  started_ = true;
  return true;
}

void HidrawService::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopped_ = true;
  }
  if (monitor_) monitor_->RequestStop();
  if (thread_.joinable()) thread_.join();
  NodeMap nodes;
  {
    std::lock_guard lock(mutex_);
    nodes.swap(nodes_);
  }
  nodes.clear();  // joins the readers, which may be waiting for the lock
  registrations_.Clear();
  for (auto& dispatcher : dispatchers_) dispatcher.reset();  // each finishes its callback
}

int HidrawService::DeviceCount(UnitKind unit) const {
  std::lock_guard lock(mutex_);
  return CountLocked(unit);
}

bool HidrawService::Write(UnitKind unit, std::span<const uint8_t> report) {
  std::shared_ptr<HidrawNode> node;
  {
    std::lock_guard lock(mutex_);
    node = NodeForLocked(unit);
  }
  // The write runs outside the lock: a node that is slow to take it holds up nobody else.
  if (!node || !node->Write(report)) return false;
  if (unit == UnitKind::Led) {
    std::lock_guard lock(mutex_);
    lastLedStatus_.emplace(report.begin(), report.end());
  }
  return true;
}

HidServHandle HidrawService::Register(UnitKind unit, HidServCallback callback, uint32_t unitTag) {
  {
    std::lock_guard lock(mutex_);
    if (!started_ || stopped_) return 0;
  }
  return registrations_.Add(unit, unitTag, callback);
}

bool HidrawService::Delete(HidServHandle handle) {
  return registrations_.Remove(handle);
}

std::optional<std::vector<uint8_t>> HidrawService::LastLedStatus() const {
  std::lock_guard lock(mutex_);
  return lastLedStatus_;
}

bool HidrawService::UsesUdev() const {
  return monitor_ && monitor_->UsesUdev();
}

void HidrawService::Run() {
  for (;;) {
    switch (monitor_->Wait()) {
      case HotplugMonitor::Wake::kStop:
        return;
      case HotplugMonitor::Wake::kPoke:
        ReapEndedNodes();
        break;
      case HotplugMonitor::Wake::kDevicesChanged:
        FullScan(/*announce=*/true);
        break;
    }
  }
}

// Closes the nodes that left sysfs or ended, opens the new ones, and announces every unit whose
// count changed. A node that ended but is still listed is opened afresh by the next scan (timer
// or udev event), never in the pass that closed it: its users see it go and come back, and a
// node that fails at once cannot make us spin.
void HidrawService::FullScan(bool announce) {
  std::vector<HidrawNodeInfo> present = EnumerateHidrawNodes(options_.tree, kVendorId, kProductId);
  std::vector<std::shared_ptr<HidrawNode>> closing;
  std::vector<HidrawNodeInfo> arriving;
  {
    std::lock_guard lock(mutex_);
    const auto isPresent = [&](const std::string& name) {
      return std::any_of(present.begin(), present.end(),
                         [&](const HidrawNodeInfo& info) { return info.name == name; });
    };
    std::set<std::string> ended;
    for (auto it = nodes_.begin(); it != nodes_.end();) {
      if (it->second->Ended() || !isPresent(it->first)) {
        if (it->second->Ended()) ended.insert(it->first);
        closing.push_back(std::move(it->second));
        it = nodes_.erase(it);
      } else {
        ++it;
      }
    }
    std::erase_if(noticed_, [&](const std::string& name) { return !isPresent(name); });
    for (HidrawNodeInfo& info : present) {
      if (nodes_.count(info.name) == 0 && ended.count(info.name) == 0) {
        arriving.push_back(std::move(info));
      }
    }
  }
  closing.clear();  // joins their readers, outside the lock
  for (HidrawNodeInfo& info : arriving) OpenNode(std::move(info));
  PostCountChanges(announce);
}

// A node told us it ended: close it and announce the new counts at once.
void HidrawService::ReapEndedNodes() {
  std::vector<std::shared_ptr<HidrawNode>> closing;
  {
    std::lock_guard lock(mutex_);
    for (auto it = nodes_.begin(); it != nodes_.end();) {
      if (it->second->Ended()) {
        closing.push_back(std::move(it->second));
        it = nodes_.erase(it);
      } else {
        ++it;
      }
    }
  }
  closing.clear();
  PostCountChanges(/*announce=*/true);
}

void HidrawService::OpenNode(HidrawNodeInfo info) {
  std::optional<ReportDescriptor> descriptor = ParseReportDescriptor(info.reportDescriptor);
  if (!descriptor || !CarriesAnyUnit(*descriptor)) return;

  errno = 0;
  const int fd = options_.opener(info.devNode);
  if (fd < 0) {
    const int error = errno;
    if (error != EACCES && error != EPERM) return;  // leaving, or not ready yet: next scan
    {
      std::lock_guard lock(mutex_);
      if (!noticed_.insert(info.name).second) return;
    }
    Notify("libHidServ: cannot open the keyboard at " + info.devNode.string() + " (" +
           std::strerror(error) +
           "); run scripts/install-udev-rule as root, then plug the keyboard in again");
    return;
  }
  const std::string name = info.name;
  std::unique_ptr<HidrawNode> node = HidrawNode::Start(
      std::move(info), std::move(*descriptor), fd,
      [this](const HidrawNode& n, std::span<const uint8_t> report) { DeliverReport(n, report); },
      [this] { monitor_->Poke(); });
  if (!node) return;
  std::lock_guard lock(mutex_);
  noticed_.erase(name);
  nodes_[name] = std::move(node);
}

void HidrawService::Notify(const std::string& line) const {
  if (options_.notify) {
    options_.notify(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

// Runs on the node's reader thread.
void HidrawService::DeliverReport(const HidrawNode& node, std::span<const uint8_t> report) {
  if (const std::optional<InputReportEvent> input = EventOfInputReport(node.Descriptor(), report)) {
    DispatcherOf(input->unit)->Post(input->event);
  }
}

void HidrawService::PostCountChanges(bool announce) {
  std::lock_guard lock(mutex_);
  for (UnitKind unit : kUnits) {
    const int count = CountLocked(unit);
    int& last = lastCounts_[IndexOf(unit)];
    if (count == last) continue;
    last = count;
    if (!announce) continue;
    HidServEvent event{};
    event.kind = HIDSERV_EVENT_DEVICE_COUNT;
    event.count = static_cast<uint32_t>(count);
    DispatcherOf(unit)->Post(event);
  }
}

int HidrawService::CountLocked(UnitKind unit) const {
  return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [&](const auto& entry) {
    return LiveNodeCarries(*entry.second, unit);
  }));
}

std::shared_ptr<HidrawNode> HidrawService::NodeForLocked(UnitKind unit) const {
  for (const auto& [name, node] : nodes_) {
    if (LiveNodeCarries(*node, unit)) return node;
  }
  return nullptr;
}

EventDispatcher* HidrawService::DispatcherOf(UnitKind unit) const {
  return dispatchers_[IndexOf(unit)].get();
}

}  // namespace hidserv::hidraw
