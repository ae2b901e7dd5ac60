/*
 * Packs a message into one datagram and unpacks it again: four little-endian 32-bit fields (type,
 * sequence, value, payload length), then the payload. It also builds the paths where clients and
 * server meet and where the state is kept.
 */
#include "hidserv/virtual/wire_protocol.hpp"

#include <sys/socket.h>

#include <cerrno>

#include "platform/little_endian.hpp"
#include "platform/user_dirs.hpp"

namespace hidserv::virt::wire {

bool Send(int fd, Type type, uint32_t sequence, int32_t value, std::span<const uint8_t> payload) {
  if (payload.size() > kMaxPayload) return false;
  std::vector<uint8_t> datagram(kHeaderSize + payload.size());
  platform::le::Put32(datagram, 0, static_cast<uint32_t>(type));
  platform::le::Put32(datagram, 4, sequence);
  platform::le::Put32(datagram, 8, static_cast<uint32_t>(value));
  platform::le::Put32(datagram, 12, static_cast<uint32_t>(payload.size()));
  std::copy(payload.begin(), payload.end(), datagram.begin() + kHeaderSize);
  ssize_t sent;
  do {
    // MSG_DONTWAIT makes a full socket buffer an error instead of a wait; MSG_NOSIGNAL makes a
    // closed peer an error instead of a SIGPIPE.
    sent = send(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(datagram.size());
}

std::optional<Message> Receive(int fd) {
  thread_local std::vector<uint8_t> datagram(kHeaderSize + kMaxPayload);
  ssize_t got;
  do {
    got = recv(fd, datagram.data(), datagram.size(), 0);
  } while (got < 0 && errno == EINTR);
  // Also covers a failed call (-1) and a closed peer (0). The cast keeps the comparison signed;
  // otherwise -1 would pass as a huge size.
  if (got < static_cast<ssize_t>(kHeaderSize)) return std::nullopt;
  Message m;
  m.type = static_cast<Type>(platform::le::Get32(datagram, 0));
  m.sequence = platform::le::Get32(datagram, 4);
  m.value = static_cast<int32_t>(platform::le::Get32(datagram, 8));
  const std::size_t length = platform::le::Get32(datagram, 12);
  // Also catches a datagram cut off at the buffer's 65552 bytes: a stated length of 65537 meets
  // 65536 received.
  if (length != static_cast<std::size_t>(got) - kHeaderSize) return std::nullopt;
  m.payload.assign(datagram.begin() + kHeaderSize, datagram.begin() + got);
  return m;
}

std::optional<std::filesystem::path> SocketPath() {
  const auto dir = platform::RuntimeDir();
  if (!dir) return std::nullopt;
  return *dir / kSocketName;
}

std::optional<std::filesystem::path> LockPath() {
  const auto dir = platform::RuntimeDir();
  if (!dir) return std::nullopt;
  return *dir / "zelvor-vkbd.lock";
}

std::filesystem::path StatePath() {
  return platform::DataHome() / "zelvor-vkbd" / "keyboard.bin";
}

}  // namespace hidserv::virt::wire
