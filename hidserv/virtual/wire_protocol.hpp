// The messages between the virtual HID service library (and zelvorctl) and the virtual keyboard
// server: one message per datagram of a SOCK_SEQPACKET Unix socket.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace hidserv::virt::wire {

enum class Type : uint32_t {
  // Requests; each is answered by a Result with its sequence number.
  GetDeviceCount = 1,
  Write = 2,         // payload: one 64-byte command report
  StatusWrite = 3,   // payload: the LED unit's bytes
  GetLedStatus = 4,  // result payload: the LED unit's two bytes
  Plug = 5,
  Unplug = 6,
  Consumer = 7,  // value: the consumer code
  Reset = 8,
  Dump = 9,                  // value: the store; result payload: its bytes
  SetLatency = 10,           // value: milliseconds
  InterleavedCommands = 11,  // result: KeyboardHost::InterleavedCommands
  InjectFault = 12,          // value: the FaultKind; payload: one byte, how many reports it takes
  ClearFaults = 13,          // the faults still waiting for a report are dropped; stores stay
  ReportsTaken = 14,         // result payload: VirtualKeyboard::ReportsTaken, 8 bytes LE
  // From the server.
  Result = 100,            // value: the request's result
  ReplyEvent = 101,        // payload: a reply report
  DeviceCountEvent = 102,  // value: the new count
  ConsumerEvent = 103,     // value: the consumer code
};

struct Message {
  Type type = Type::Result;
  uint32_t sequence = 0;
  int32_t value = 0;
  std::vector<uint8_t> payload;
};

inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kMaxPayload = 64 * 1024;

// Sends without blocking; false when the message could not be queued whole.
bool Send(int fd, Type type, uint32_t sequence, int32_t value,
          std::span<const uint8_t> payload = {});
// Waits for the next message; nothing when the peer is gone or the datagram is malformed.
std::optional<Message> Receive(int fd);

// The rendezvous of one user's keyboard: the socket and the lock the server holds, in the user's
// runtime folder.
inline constexpr const char* kSocketName = "zelvor-vkbd.sock";
std::optional<std::filesystem::path> SocketPath();
std::optional<std::filesystem::path> LockPath();
// Where the keyboard's stores are kept between runs.
std::filesystem::path StatePath();

}  // namespace hidserv::virt::wire
