// The virtual keyboard server reads whatever a process of the user sends to its socket: any
// datagram must be read as one message or refused, and any sequence of messages (command reports
// to the keyboard's firmware, controls, dumps, faults) must be answered without harm.
//
// The input is a series of messages. Each starts with a byte that says how it is sent: as raw
// bytes (a two-byte length, then the datagram as it comes) or well formed (type, value, payload
// length, payload), sent as a client sends it; a well-formed message must arrive as it was sent.
// The checksum of a command report is mostly made right, so that reports reach the firmware's
// commands.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "hidserv/virtual/keyboard_host.hpp"
#include "hidserv/virtual/keyboard_sink.hpp"
#include "hidserv/virtual/vkbd_requests.hpp"
#include "hidserv/virtual/wire_protocol.hpp"

namespace {

namespace wire = hidserv::virt::wire;

// The requests' type numbers run from 1 to this; a few beyond it stand for unknown ones.
constexpr uint32_t kLastRequestType = 16;

void Check(bool condition) {
  if (!condition) std::abort();
}

struct Input {
  const uint8_t* data;
  std::size_t size;

  bool Empty() const { return size == 0; }
  uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  uint32_t Word() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
    return value;
  }
  std::vector<uint8_t> Bytes(std::size_t count) {
    count = std::min(count, size);
    std::vector<uint8_t> bytes(data, data + count);
    data += count;
    size -= count;
    return bytes;
  }
};

// How a message is sent: raw, or well formed (a command report with its checksum as it comes,
// or, more often, made right so that the report reaches the command it carries).
constexpr uint8_t kRaw = 0;
constexpr uint8_t kChecksumAsSent = 1;

void MakeChecksumRight(std::vector<uint8_t>& report) {
  constexpr std::size_t kCommandByte = 3;
  if (report.size() < kCommandByte) return;
  uint16_t sum = 0;
  for (std::size_t i = kCommandByte; i < report.size() && i < 64; ++i) {
    sum = static_cast<uint16_t>(sum + report[i]);
  }
  report[0] = 4;  // the command channel's report id
  report[1] = static_cast<uint8_t>(sum);
  report[2] = static_cast<uint8_t>(sum >> 8);
}

class Client final : public hidserv::virt::KeyboardSink {
 public:
  void OnReply(const hidserv::virt::Report&) override {}
  void OnDeviceCount(int count) override { Check(count == 0 || count == 1); }
  void OnConsumerCode(uint16_t) override {}
};

class SocketPair {
 public:
  SocketPair() { Check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds_) == 0); }
  ~SocketPair() {
    close(fds_[0]);
    close(fds_[1]);
  }
  int Client() const { return fds_[0]; }
  int Server() const { return fds_[1]; }

 private:
  int fds_[2];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const SocketPair sockets;
  hidserv::virt::KeyboardHost host;
  host.SetLatency(std::chrono::milliseconds(0));
  Client client;
  host.Attach(&client);
  Input input{data, size};
  for (uint32_t sequence = 1; !input.Empty(); ++sequence) {
    const uint8_t how = input.Byte();
    if (how % 4 == kRaw) {
      const std::size_t low = input.Byte();
      const std::size_t length = low | (static_cast<std::size_t>(input.Byte()) << 8);
      const std::vector<uint8_t> datagram = input.Bytes(length);
      if (datagram.empty()) continue;  // an empty datagram is a peer that hung up
      Check(send(sockets.Client(), datagram.data(), datagram.size(), MSG_DONTWAIT) ==
            static_cast<ssize_t>(datagram.size()));
      const auto m = wire::Receive(sockets.Server());
      if (m) hidserv::virt::AnswerRequest(host, client, *m);
      continue;
    }
    const auto type = static_cast<wire::Type>(input.Byte() % (kLastRequestType + 1));
    const auto value = static_cast<int32_t>(input.Word());
    std::vector<uint8_t> payload = input.Bytes(input.Byte());
    if (type == wire::Type::Write && how % 4 != kChecksumAsSent) MakeChecksumRight(payload);
    Check(wire::Send(sockets.Client(), type, sequence, value, payload));
    const auto m = wire::Receive(sockets.Server());
    Check(m && m->type == type && m->sequence == sequence && m->value == value &&
          m->payload == payload);
    hidserv::virt::AnswerRequest(host, client, *m);
  }
  host.Detach(&client);
  return 0;
}
