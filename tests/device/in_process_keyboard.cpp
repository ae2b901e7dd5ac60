/*
 * Puts a real device link on top of a keyboard host living in the same process, with this object
 * as the link's listener. Listener calls and requested sleeps are appended to vectors under one
 * mutex, and the getters return copies taken under it.
 */
#include "in_process_keyboard.hpp"

#include <stdexcept>

#include "hidserv/virtual/service.hpp"

namespace device::testing {

InProcessKeyboard::InProcessKeyboard() : host_(std::make_shared<hidserv::virt::KeyboardHost>()) {
  // Init takes no host argument, so the host is set process-wide beforehand.
  hidserv::virt::UseInProcessKeyboard(host_);
  const HidServApi api = hidserv::virt::ServiceFunctions();
  if (api.Init(0) <= 0) throw std::runtime_error("the in-process keyboard did not start");
  link_ = std::make_unique<KeyboardLink>(api, Timing());
  if (const LinkOpening opening = link_->Open(this); !opening.Ok()) {
    throw std::runtime_error(opening.Failure());
  }
}

InProcessKeyboard::~InProcessKeyboard() {
  // Ended here because the mutex and the vectors are declared after link_ and so are destroyed
  // before it; a late callback would touch dead members.
  link_->EndService();
  hidserv::virt::UseInProcessKeyboard(nullptr);
}

std::vector<uint8_t> InProcessKeyboard::CommandsReceived() const {
  std::vector<uint8_t> commands;
  for (const auto& r : Requests()) commands.push_back(r.Command());
  return commands;
}

std::vector<RecordedSleep> InProcessKeyboard::Sleeps() const {
  std::lock_guard lock(mutex_);
  return sleeps_;
}

std::vector<uint16_t> InProcessKeyboard::ConsumerCodes() const {
  std::lock_guard lock(mutex_);
  return consumerCodes_;
}

std::vector<int> InProcessKeyboard::DeviceCounts() const {
  std::lock_guard lock(mutex_);
  return deviceCounts_;
}

void InProcessKeyboard::OnDeviceCountChanged(int count) {
  std::lock_guard lock(mutex_);
  deviceCounts_.push_back(count);
}

void InProcessKeyboard::OnConsumerCode(uint16_t code) {
  std::lock_guard lock(mutex_);
  consumerCodes_.push_back(code);
}

LinkTiming InProcessKeyboard::Timing() {
  LinkTiming timing;
  timing.replyTimeout = kReplyTimeout;
  timing.busyTakeover = platform::Milliseconds{50};
  timing.retryPause = platform::Milliseconds{1};
  timing.sleep = [this](platform::Milliseconds duration) {
    {
      // The lock covers the record alone, so getters and callbacks are not held up during the
      // sleep.
      std::lock_guard lock(mutex_);
      sleeps_.push_back({duration, host_->Keyboard().RequestLog().size()});
    }
    platform::Sleep(duration);
  };
  return timing;
}

}  // namespace device::testing
