#include "in_process_keyboard.hpp"

#include "hidserv/abi/unit_id.hpp"
#include "hidserv/virtual/service.hpp"

namespace device::testing {

InProcessKeyboard::InProcessKeyboard()
    : host_(std::make_shared<hidserv::virt::KeyboardHost>()),
      api_((hidserv::virt::UseInProcessKeyboard(host_), hidserv::virt::ServiceFunctions())),
      engine_(api_, Timing()),
      commands_(engine_) {
  api_.Init(0);
  SetAsyncEventSink(this);
  RegisterAsyncRead(api_, hidserv::kConsumerUnit, hidserv::kUnitTagConsumer, consumerHandle_);
  RegisterAsyncRead(api_, hidserv::kCommandUnit, hidserv::kUnitTagCommand, commandHandle_);
}

InProcessKeyboard::~InProcessKeyboard() {
  api_.End();
  SetAsyncEventSink(nullptr);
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

void InProcessKeyboard::OnCommandReport(const uint8_t* bytes, int count) {
  engine_.OnCommandReply(bytes, count);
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
      std::lock_guard lock(mutex_);
      sleeps_.push_back({duration, host_->Keyboard().RequestLog().size()});
    }
    platform::Sleep(duration);
  };
  return timing;
}

}  // namespace device::testing
