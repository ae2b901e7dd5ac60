// One open hidraw node of the keyboard: a reader thread that hands every input report on, and
// report writes. A node that goes away (unplugged, or its file closed under it) ends its reader
// and says so; it never comes back to life.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "hidserv/hidraw/report_descriptor.hpp"
#include "hidserv/hidraw/sysfs_enumeration.hpp"

namespace hidserv::hidraw {

// Opens a device node for reading and writing: a file descriptor, or -1 with errno set.
using NodeOpener = std::function<int(const std::filesystem::path& devNode)>;

// open(2) with O_RDWR, non-blocking, close-on-exec.
int OpenDeviceNode(const std::filesystem::path& devNode);

class HidrawNode {
 public:
  // Called on the reader thread with each report as read (report id first when the descriptor
  // uses report ids).
  using ReportSink = std::function<void(const HidrawNode&, std::span<const uint8_t>)>;
  // Called once, on whichever thread noticed, when the node has gone away.
  using EndSink = std::function<void()>;

  // Takes ownership of fd and starts its reader; nothing (and fd closed) when no thread or wake
  // descriptor can be had.
  static std::unique_ptr<HidrawNode> Start(HidrawNodeInfo info, ReportDescriptor descriptor, int fd,
                                           ReportSink onReport, EndSink onEnd);
  ~HidrawNode();  // stops the reader, then closes the node

  HidrawNode(const HidrawNode&) = delete;
  HidrawNode& operator=(const HidrawNode&) = delete;

  // Writes one report (report id first) in one write(); false when the node refused it, did not
  // take it within a second, or is gone.
  bool Write(std::span<const uint8_t> report);

  bool Ended() const { return ended_.load(); }
  const HidrawNodeInfo& Info() const { return info_; }
  const ReportDescriptor& Descriptor() const { return descriptor_; }
  bool Carries(uint16_t usagePage, uint16_t usage) const {
    return descriptor_.FindCollection(usagePage, usage) != nullptr;
  }

 private:
  HidrawNode(HidrawNodeInfo info, ReportDescriptor descriptor, int fd, int stopFd,
             ReportSink onReport, EndSink onEnd);
  void ReadLoop();
  void MarkEnded();

  const HidrawNodeInfo info_;
  const ReportDescriptor descriptor_;
  const int fd_;
  const int stopFd_;
  const ReportSink onReport_;
  const EndSink onEnd_;
  std::atomic<bool> ended_{false};
  std::mutex writeMutex_;
  std::thread reader_;
};

}  // namespace hidserv::hidraw
