// zelvorctl's link to the keyboard: the HID service library chosen as the program chooses it,
// bound and started, with the command unit's replies routed to a transaction engine.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/async_events.hpp"
#include "device/command_set.hpp"
#include "device/transaction_engine.hpp"

namespace zelvorctl {

class KeyboardSession final : public device::AsyncEventSink {
 public:
  // The session, or nothing with the reason in `error`.
  static std::unique_ptr<KeyboardSession> Open(std::string& error);
  ~KeyboardSession() override;

  bool KeyboardPresent();
  device::CommandSet& Commands() { return commands_; }

 private:
  explicit KeyboardSession(const device::HidServApi& api);
  void OnDeviceCountChanged(int) override {}
  void OnCommandReport(const uint8_t* bytes, int count) override;
  void OnConsumerCode(uint16_t) override {}

  device::HidServApi api_;
  device::TransactionEngine engine_;
  device::CommandSet commands_;
  HidServHandle commandHandle_ = 0;
};

}  // namespace zelvorctl
