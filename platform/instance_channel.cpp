/*
 * One request and one answer travel over a Unix stream socket. Deliver connects, checks the peer's
 * credentials, writes the request and waits for the answer; on the listening side Serve accepts,
 * checks the user, reads, runs the handler and answers. Both messages have a fixed size, so no
 * length or delimiter is sent, and a change of layout must be made in Deliver and ReadRequest
 * together. An InstanceListener owns its descriptor and socket path, and an fd_ of -1 means it
 * owns nothing.
 */
#include "platform/instance_channel.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/little_endian.hpp"
#include "platform/user_dirs.hpp"

namespace platform {
namespace {

// 4 + 8 + 8 bytes, at offsets 0, 4 and 12.
constexpr std::size_t kRequestSize = 20;  // message, wParam, lParam; little-endian
// Keeps a launch that connects but sends nothing from holding up Serve for good.
constexpr int kRequestWaitMs = 2000;

std::optional<std::filesystem::path> SocketPath(
    std::string_view name, const std::optional<std::filesystem::path>& folder) {
  const auto dir = folder ? folder : RuntimeDir();
  if (!dir) return std::nullopt;
  return *dir / (std::string(name) + ".sock");
}

std::optional<sockaddr_un> AddressOf(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must fit with its terminator, hence >= and not >; this check is what allows the plain
  // copy below.
  if (path.native().size() >= sizeof address.sun_path) return std::nullopt;
  std::strcpy(address.sun_path, path.c_str());
  return address;
}

std::optional<ucred> PeerOf(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  // The kernel supplies these credentials, not the peer's own messages. For a connecting socket
  // they are those of the process that called listen.
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  return peer;
}

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    // send may take only part of the data, so the loop goes on from there. MSG_NOSIGNAL turns a
    // peer that has hung up into an error return where SIGPIPE would end the process.
    const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, uint8_t* data, std::size_t size, int timeoutMs) {
  while (size > 0) {
    pollfd p{fd, POLLIN, 0};
    // The wait happens here because recv on these blocking sockets has no time limit of its own.
    // The timeout starts anew for each piece that arrives.
    const int ready = poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = recv(fd, data, size, 0);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the peer closed before sending everything, which counts as failure.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Connects to the listener, checks it is of this user (and the given process), sends the request
// and waits for the answer.
bool Deliver(std::string_view name, std::optional<pid_t> instance, const InstanceRequest& request,
             int answerWaitMs, const std::optional<std::filesystem::path>& folder) {
  const auto path = SocketPath(name, folder);
  if (!path) return false;
  const auto address = AddressOf(*path);
  if (!address) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool found = false;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) {
    const std::optional<ucred> peer = PeerOf(fd);
    // Checked before anything is written, so a listener of another user or process never sees the
    // request.
    found = peer && peer->uid == getuid() && (!instance || peer->pid == *instance);
  }
  if (found) {
    std::array<uint8_t, kRequestSize> bytes{};
    le::Put32(bytes, 0, request.message);
    le::Put64(bytes, 4, request.wParam);
    le::Put64(bytes, 12, static_cast<uint64_t>(request.lParam));
    std::array<uint8_t, 8> answer{};
    // From here on, found means that the answer arrived. Its value is not looked at; its arrival
    // shows that the handler has returned.
    found = WriteAll(fd, bytes.data(), bytes.size()) &&
            ReadAll(fd, answer.data(), answer.size(), answerWaitMs);
  }
  close(fd);
  return found;
}

}  // namespace

std::optional<InstanceListener> InstanceListener::Listen(
    std::string_view name, std::optional<std::filesystem::path> folder) {
  const auto path = SocketPath(name, folder);
  if (!path) return std::nullopt;
  const auto address = AddressOf(*path);
  if (!address) return std::nullopt;
  // Non-blocking, so an accept with no launch waiting returns at once. Sockets from accept4 do not
  // inherit this and block.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return std::nullopt;
  unlink(path->c_str());  // the instance lock is ours, so any socket there is stale
  // The mode is narrowed before listen, because connections are refused until then and none can
  // get in under the default mode.
  if (bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      chmod(path->c_str(), 0600) != 0 || listen(fd, 8) != 0) {
    close(fd);
    return std::nullopt;
  }
  return InstanceListener(fd, *path);
}

InstanceListener::InstanceListener(InstanceListener&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

InstanceListener& InstanceListener::operator=(InstanceListener&& other) noexcept {
  if (this != &other) {
    // Releases the socket held so far, which would otherwise leak; the self-check keeps a
    // self-move from closing its own.
    StopListening();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

InstanceListener::~InstanceListener() {
  StopListening();
}

void InstanceListener::StopListening() {
  // Makes repeated calls harmless: a second unlink could remove a socket that a newer listener has
  // since bound to the same path.
  if (fd_ < 0) return;
  close(fd_);
  unlink(path_.c_str());
  fd_ = -1;
}

// Gives -1 both when no launch is waiting and when the peer is refused; Serve simply returns in
// either case.
int InstanceListener::AcceptSameUser() const {
  const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (client < 0) return -1;
  const std::optional<ucred> peer = PeerOf(client);
  if (!peer || peer->uid != getuid()) {
    close(client);
    return -1;
  }
  return client;
}

std::optional<InstanceRequest> InstanceListener::ReadRequest(int client) {
  std::array<uint8_t, kRequestSize> bytes{};
  if (!ReadAll(client, bytes.data(), bytes.size(), kRequestWaitMs)) return std::nullopt;
  return InstanceRequest{le::Get32(bytes, 0), le::Get64(bytes, 4),
                         static_cast<int64_t>(le::Get64(bytes, 12))};
}

void InstanceListener::Answer(int client, int64_t result) {
  std::array<uint8_t, 8> bytes{};
  le::Put64(bytes, 0, static_cast<uint64_t>(result));
  WriteAll(client, bytes.data(), bytes.size());  // a launch that gave up waiting misses nothing
}

void InstanceListener::Close(int client) {
  close(client);
}

bool NotifyInstance(std::string_view name, pid_t instance, const InstanceRequest& request,
                    std::optional<std::filesystem::path> folder, int answerWaitMs) {
  // The window may first ask its user something; the launch does not wait for that for ever.
  return Deliver(name, instance, request, answerWaitMs, folder);
}

bool NotifyListeningInstance(std::string_view name, const InstanceRequest& request,
                             Milliseconds answerWait, std::optional<std::filesystem::path> folder) {
  // Without a process id, only the user check in Deliver applies.
  return Deliver(name, std::nullopt, request, static_cast<int>(answerWait.count()), folder);
}

}  // namespace platform
