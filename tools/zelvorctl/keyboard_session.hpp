// zelvorctl's link to the keyboard: the HID service library chosen as the program chooses it,
// bound, started and ended again when the command is done.
#pragma once

#include <memory>
#include <string>

#include "device/keyboard_link.hpp"

namespace zelvorctl {

class KeyboardSession {
 public:
  // The session, or nothing with the reason in `error`.
  static std::unique_ptr<KeyboardSession> Open(std::string& error);
  ~KeyboardSession();

  bool KeyboardPresent() { return link_->DeviceCount() > 0; }
  device::CommandSet& Commands() { return link_->Commands(); }
  device::TransactionEngine& Engine() { return link_->Engine(); }

 private:
  explicit KeyboardSession(std::unique_ptr<device::KeyboardLink> link) : link_(std::move(link)) {}

  std::unique_ptr<device::KeyboardLink> link_;
};

}  // namespace zelvorctl
