/*
 * Runs one poll loop that shares a KeyboardHost among the clients of a Unix socket. Run takes the
 * lock, loads the stored state, and then in each round serves one message per ready client,
 * accepts a newcomer and saves the stores once changes have settled. Answers leave on this thread
 * while events come from the host's delivery thread through the same Connection. A Connection must
 * therefore be detached from the host before it is destroyed.
 */
#include "hidserv/virtual/vkbd_server.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "hidserv/virtual/vkbd_requests.hpp"
#include "hidserv/virtual/wire_protocol.hpp"
#include "platform/atomic_file.hpp"

namespace hidserv::virt {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds the wait so that the save delay and the idle timeout are checked even when no client
// sends anything.
constexpr int kPollMilliseconds = 200;
// Counted from the latest change, so a burst of writes ends in one save rather than one per
// report.
constexpr auto kSaveDelay = std::chrono::milliseconds(300);

// The user id comes from the kernel, not from the client. If it cannot be read, the peer counts as
// a stranger.
bool PeerIsUs(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

// One client. Events reach it on the host's delivery thread, answers on the server's thread.
class VkbdServer::Connection final : public KeyboardSink {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection() override { close(fd_); }
  int Fd() const { return fd_; }

  void Send(wire::Type type, uint32_t sequence, int32_t value,
            std::span<const uint8_t> payload = {}) {
    // Answers and events come from different threads, so one send must finish before the next
    // starts.
    std::lock_guard lock(sendMutex_);
    // A client that stops reading loses what does not fit; it never stalls the keyboard.
    wire::Send(fd_, type, sequence, value, payload);
  }
  // Events carry sequence 0, apart from the numbers of SocketEndpoint's requests, which start at
  // 1.
  void OnReply(const Report& reply) override { Send(wire::Type::ReplyEvent, 0, 0, reply); }
  void OnDeviceCount(int count) override { Send(wire::Type::DeviceCountEvent, 0, count); }
  void OnConsumerCode(uint16_t code) override { Send(wire::Type::ConsumerEvent, 0, code); }

 private:
  int fd_;
  std::mutex sendMutex_;
};

std::optional<ServerSettings> DefaultServerSettings() {
  const auto socket = wire::SocketPath();
  const auto lock = wire::LockPath();
  if (!socket || !lock) return std::nullopt;
  ServerSettings settings{*socket, *lock, wire::StatePath()};
  // Whole seconds in base 10: 5 gives a timeout of 5000 ms. Unset or empty keeps the default of 30
  // seconds.
  if (const char* idle = std::getenv("ZELVOR_VKBD_IDLE_SECONDS"); idle && *idle) {
    settings.idleTimeout = std::chrono::seconds(std::strtol(idle, nullptr, 10));
  }
  return settings;
}

VkbdServer::VkbdServer(ServerSettings settings) : settings_(std::move(settings)) {
  // No request of the socket protocol reads the log, which could otherwise grow to 65536 records
  // of 64 bytes, or 4 MiB.
  host_.Keyboard().KeepRequestLog(false);
}

VkbdServer::~VkbdServer() {
  for (auto& connection : connections_) host_.Detach(connection.get());
  connections_.clear();
  // The socket file is removed only by a server that got past the lock, so one that lost the race
  // leaves the running server's socket alone. The lock is released last: a successor could
  // otherwise bind its socket just before this unlink removed it.
  if (listenFd_ >= 0) {
    close(listenFd_);
    unlink(settings_.socketPath.c_str());
  }
  if (lockFd_ >= 0) close(lockFd_);
}

int VkbdServer::Run() {
  if (!Listen()) return 0;
  LoadState();
  Clock::time_point lastClient = Clock::now();
  Clock::time_point lastChange = Clock::now();
  bool unsaved = false;
  for (;;) {
    // Slot 0 is the listening socket; slot i belongs to the i-th connection, an order the loop
    // below relies on.
    std::vector<pollfd> fds{{listenFd_, POLLIN, 0}};
    for (auto& c : connections_) fds.push_back({c->Fd(), POLLIN, 0});
    if (poll(fds.data(), fds.size(), kPollMilliseconds) < 0 && errno != EINTR) break;

    auto connection = connections_.begin();
    for (std::size_t i = 1; i < fds.size(); ++i) {
      // The iterator moves on before a possible erase, which in a list invalidates only the erased
      // element.
      auto current = connection++;
      if (fds[i].revents != 0 && !Serve(**current)) {
        host_.Detach(current->get());
        connections_.erase(current);
      }
    }
    if (fds[0].revents & POLLIN) Accept();

    if (host_.Keyboard().TakeDirty()) {
      unsaved = true;
      lastChange = Clock::now();
    }
    if (unsaved && Clock::now() - lastChange >= kSaveDelay) {
      SaveState();
      unsaved = false;
    }
    // Connected clients keep pushing this time forward, so the timeout runs from the last one's
    // departure. A server that nobody ever joins ends too, counted from its start.
    if (!connections_.empty()) lastClient = Clock::now();
    if (connections_.empty() && Clock::now() - lastClient >= settings_.idleTimeout) break;
  }
  // A change still inside the save delay would be lost without this.
  if (unsaved) SaveState();
  return 0;
}

// Takes the lock that makes this the user's one server, then listens on the socket.
bool VkbdServer::Listen() {
  lockFd_ = open(settings_.lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // The kernel drops this lock when the process ends, even if it is killed. It must be held before
  // the unlink below, which would otherwise take the path from a live server.
  if (lockFd_ < 0 || flock(lockFd_, LOCK_EX | LOCK_NB) != 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its terminating zero, so a length equal to the size of sun_path is
  // already too long.
  if (settings_.socketPath.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, settings_.socketPath.c_str());
  unlink(settings_.socketPath.c_str());  // left by a server that ended without cleaning up
  listenFd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return false;
  // The mask makes the socket file accessible to its owner alone from the moment bind creates it.
  const mode_t old = umask(077);
  const bool bound =
      bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  umask(old);
  return bound && listen(listenFd_, 16) == 0;
}

void VkbdServer::Accept() {
  const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  if (!PeerIsUs(fd)) {
    close(fd);
    return;
  }
  connections_.push_back(std::make_unique<Connection>(fd));
  host_.Attach(connections_.back().get());
}

bool VkbdServer::Serve(Connection& connection) {
  // Only one message is taken per round; poll reports the descriptor again if more are waiting.
  const std::optional<wire::Message> m = wire::Receive(connection.Fd());
  if (!m) return false;
  const RequestAnswer answer = AnswerRequest(host_, connection, *m);
  connection.Send(wire::Type::Result, m->sequence, answer.value, answer.payload);
  return true;
}

// A missing or unreadable state file leaves the factory state. What a killed server's save left
// beside it goes first.
void VkbdServer::LoadState() {
  platform::RemoveAbandonedTemporaries(settings_.statePath);
  std::ifstream in(settings_.statePath, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (!bytes.empty()) host_.Keyboard().Deserialize(bytes);
}

void VkbdServer::SaveState() {
  std::error_code error;
  std::filesystem::create_directories(settings_.statePath.parent_path(), error);
  // A failed save keeps the old state file; the keyboard runs on from memory.
  platform::WriteFileAtomically(settings_.statePath, host_.Keyboard().Serialize());
}

}  // namespace hidserv::virt
