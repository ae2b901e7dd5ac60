// The client side of the per-user virtual keyboard server. Starts the server when none runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "hidserv/virtual/endpoint.hpp"
#include "hidserv/virtual/wire_protocol.hpp"

namespace hidserv::virt {

class SocketEndpoint final : public Endpoint {
 public:
  // server: the server program to start when none answers.
  explicit SocketEndpoint(std::filesystem::path server);
  ~SocketEndpoint() override;

  // The server program that lies beside this library (or program).
  static std::filesystem::path ServerBesideLibrary();

  bool Start(KeyboardSink* sink) override;
  std::string Problem() const override { return problem_; }
  void Stop() override;
  int DeviceCount() override;
  bool Write(std::span<const uint8_t> report) override;
  bool StatusWrite(std::span<const uint8_t> bytes) override;
  std::array<uint8_t, 2> LedStatus() override;

  struct Answer {
    int32_t value = 0;
    std::vector<uint8_t> payload;
  };
  // One request and its answer; nothing when the server does not answer in time.
  std::optional<Answer> Request(wire::Type type, int32_t value = 0,
                                std::span<const uint8_t> payload = {});

 private:
  bool Connect();
  bool StartServer();
  bool Refuse(std::string problem);
  void ReadLoop();

  std::filesystem::path server_;
  std::string problem_;  // why Start failed
  int fd_ = -1;
  KeyboardSink* sink_ = nullptr;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable answered_;
  uint32_t nextSequence_ = 1;
  std::map<uint32_t, Answer> answers_;
  bool connected_ = false;
};

}  // namespace hidserv::virt
