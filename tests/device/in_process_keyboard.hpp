// The default fixture for anything that talks to the keyboard: the virtual keyboard hosted in
// this process behind the virtual HID service library, with the program's device link on top.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "device/keyboard_link.hpp"
#include "hidserv/virtual/keyboard_host.hpp"

namespace device::testing {

// Waits short enough for tests; every sleep the link asks for is recorded with the number of
// requests the keyboard had received at that moment.
struct RecordedSleep {
  platform::Milliseconds duration;
  std::size_t requestsBefore;
};

class InProcessKeyboard : public KeyboardListener {
 public:
  InProcessKeyboard();
  ~InProcessKeyboard() override;

  hidserv::virt::KeyboardHost& Host() { return *host_; }
  hidserv::virt::VirtualKeyboard& Keyboard() { return host_->Keyboard(); }
  KeyboardLink& Link() { return *link_; }
  TransactionEngine& Engine() { return link_->Engine(); }
  CommandSet& Commands() { return link_->Commands(); }

  // The commands the keyboard received, in order, and their bytes.
  std::vector<hidserv::virt::RequestRecord> Requests() const {
    return host_->Keyboard().RequestLog();
  }
  std::vector<uint8_t> CommandsReceived() const;
  std::vector<RecordedSleep> Sleeps() const;
  std::vector<uint16_t> ConsumerCodes() const;
  std::vector<int> DeviceCounts() const;

  static constexpr platform::Milliseconds kReplyTimeout{200};

 private:
  void OnDeviceCountChanged(int count) override;
  void OnConsumerCode(uint16_t code) override;
  LinkTiming Timing();

  std::shared_ptr<hidserv::virt::KeyboardHost> host_;
  std::unique_ptr<KeyboardLink> link_;
  mutable std::mutex mutex_;
  std::vector<RecordedSleep> sleeps_;
  std::vector<uint16_t> consumerCodes_;
  std::vector<int> deviceCounts_;
};

}  // namespace device::testing
