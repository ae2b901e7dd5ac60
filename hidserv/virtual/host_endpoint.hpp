// An endpoint on a keyboard host in this process.
#pragma once

#include <memory>

#include "hidserv/virtual/endpoint.hpp"
#include "hidserv/virtual/keyboard_host.hpp"

namespace hidserv::virt {

// Forwards endpoint calls to a KeyboardHost it co-owns, so the host lives at least as long as the
// endpoint. Start stores the sink that Write names as the sender, so replies are routed to it only
// between Start and Stop.
class HostEndpoint final : public Endpoint {
 public:
  explicit HostEndpoint(std::shared_ptr<KeyboardHost> host) : host_(std::move(host)) {}

  bool Start(KeyboardSink* sink) override;
  void Stop() override;
  int DeviceCount() override { return host_->DeviceCount(); }
  bool Write(std::span<const uint8_t> report) override { return host_->Write(sink_, report); }
  bool StatusWrite(std::span<const uint8_t> bytes) override { return host_->StatusWrite(bytes); }
  std::array<uint8_t, 2> LedStatus() override { return host_->Keyboard().LedStatus(); }

 private:
  std::shared_ptr<KeyboardHost> host_;
  KeyboardSink* sink_ = nullptr;
};

}  // namespace hidserv::virt
