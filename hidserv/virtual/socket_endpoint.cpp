/*
 * Carries keyboard calls and events over one local socket to a server process, which is launched
 * if nobody answers. Start connects and then runs ReadLoop on its own thread, the one place that
 * receives. Callers send through Request and sleep until the reader files an answer under their
 * sequence number, while events go straight to the sink on the reader's thread. The mutex guards
 * the answers, the sequence counter and connected_, and keeps sends from overlapping. Stop breaks
 * the connection and waits for the reader.
 */
#include "hidserv/virtual/socket_endpoint.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "platform/user_dirs.hpp"

extern char** environ;

namespace hidserv::virt {
namespace {

using namespace std::chrono_literals;

constexpr auto kAnswerTimeout = 5s;
constexpr auto kServerStartTimeout = 5s;
// At this pace a five-second start allows at most about 250 attempts.
constexpr auto kConnectRetry = 20ms;

// The connected socket, or -1 with errno telling why.
int ConnectTo(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equality is refused too, because the terminating zero needs a place; the strcpy below relies
  // on this check.
  if (path.native().size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::strcpy(address.sun_path, path.c_str());
  // SOCK_SEQPACKET keeps message boundaries, so messages need no reassembly, and SOCK_CLOEXEC
  // keeps the socket out of programs started later.
  const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // Saved because close may overwrite errno, which callers read for the reason.
    const int error = errno;
    close(fd);  // never connected: nothing to lose
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

SocketEndpoint::SocketEndpoint(std::filesystem::path server) : server_(std::move(server)) {}

SocketEndpoint::~SocketEndpoint() {
  Stop();
}

// Asks the loader which file holds this very function: for /opt/a/lib.so the result is
// /opt/a/zelvor-vkbd. The fallback is a bare name, which posix_spawn takes relative to the working
// directory, as it does not search PATH.
std::filesystem::path SocketEndpoint::ServerBesideLibrary() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&SocketEndpoint::ServerBesideLibrary), &info) == 0 ||
      info.dli_fname == nullptr) {
    return "zelvor-vkbd";
  }
  return std::filesystem::path(info.dli_fname).parent_path() / "zelvor-vkbd";
}

bool SocketEndpoint::Start(KeyboardSink* sink) {
  if (!Connect()) return false;
  // Both fields are set before the thread exists, so ReadLoop sees them without a lock. The sink
  // must stay alive until Stop returns.
  sink_ = sink;
  connected_ = true;
  reader_ = std::thread([this] { ReadLoop(); });
  return true;
}

// The order matters: shutdown wakes the blocked reader, join waits for it, and only then is the
// descriptor closed, so its number cannot be reused while still being read. It must not be called
// on the reader's own thread, which cannot join itself.
void SocketEndpoint::Stop() {
  if (fd_ < 0) return;
  shutdown(fd_, SHUT_RDWR);
  if (reader_.joinable()) reader_.join();
  close(fd_);
  fd_ = -1;
}

int SocketEndpoint::DeviceCount() {
  const auto answer = Request(wire::Type::GetDeviceCount);
  return answer ? answer->value : 0;
}

bool SocketEndpoint::Write(std::span<const uint8_t> report) {
  const auto answer = Request(wire::Type::Write, 0, report);
  return answer && answer->value > 0;
}

bool SocketEndpoint::StatusWrite(std::span<const uint8_t> bytes) {
  const auto answer = Request(wire::Type::StatusWrite, 0, bytes);
  return answer && answer->value > 0;
}

// Both bytes stay zero when no answer comes or its payload is not two bytes long.
std::array<uint8_t, 2> SocketEndpoint::LedStatus() {
  std::array<uint8_t, 2> status{};
  const auto answer = Request(wire::Type::GetLedStatus);
  if (answer && answer->payload.size() == status.size()) {
    std::copy(answer->payload.begin(), answer->payload.end(), status.begin());
  }
  return status;
}

std::optional<SocketEndpoint::Answer> SocketEndpoint::Request(wire::Type type, int32_t value,
                                                              std::span<const uint8_t> payload) {
  std::unique_lock lock(mutex_);
  if (!connected_) return std::nullopt;
  const uint32_t sequence = nextSequence_++;
  if (!wire::Send(fd_, type, sequence, value, payload)) return std::nullopt;
  // Waiting releases the lock, so several requests can be under way. If 7 and 8 wait and 8 is
  // answered first, both wake, but 7 goes back to sleep. A lost connection ends the wait early.
  if (!answered_.wait_for(lock, kAnswerTimeout,
                          [&] { return answers_.contains(sequence) || !connected_; })) {
    return std::nullopt;
  }
  const auto found = answers_.find(sequence);
  if (found == answers_.end()) return std::nullopt;
  Answer answer = std::move(found->second);
  answers_.erase(found);
  return answer;
}

// Connects to the running server, or starts one and waits for it to answer.
bool SocketEndpoint::Connect() {
  const platform::RuntimeFolder runtime = platform::FindRuntimeDir();
  if (!runtime.dir) return Refuse(runtime.problem);
  const std::filesystem::path path = *runtime.dir / wire::kSocketName;
  fd_ = ConnectTo(path);
  if (fd_ >= 0) return true;
  // Kept for the final message, and replaced by the error of each later attempt.
  int error = errno;
  if (!StartServer()) return false;
  const auto deadline = std::chrono::steady_clock::now() + kServerStartTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kConnectRetry);
    fd_ = ConnectTo(path);
    if (fd_ >= 0) return true;
    error = errno;
  }
  return Refuse("the server " + server_.string() + " did not answer at " + path.string() +
                " within " + std::to_string(kServerStartTimeout.count()) + " s (" +
                std::strerror(error) + ")");
}

// The server detaches itself: the process started here ends at once and is reaped.
bool SocketEndpoint::StartServer() {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The server outlives this call, so it must not hold the caller's terminal or pipes open.
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  std::string program = server_.string();
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself rather than setting errno.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return Refuse("cannot start the server " + program + ": " + std::strerror(spawned));
  }
  int status = 0;
  // A signal may interrupt the wait, so it is repeated. The exit status is not judged: a server
  // that failed shows up as a timeout in Connect.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

bool SocketEndpoint::Refuse(std::string problem) {
  problem_ = std::move(problem);
  return false;
}

// Sink calls are made without the mutex but hold up this loop, so a Request made from inside one
// could not get its answer until the call returned.
void SocketEndpoint::ReadLoop() {
  while (std::optional<wire::Message> message = wire::Receive(fd_)) {
    switch (message->type) {
      case wire::Type::Result: {
        std::lock_guard lock(mutex_);
        answers_[message->sequence] = {message->value, std::move(message->payload)};
        // Wakes all waiters, since they share one condition variable and only the owner of the
        // sequence number can use the answer.
        answered_.notify_all();
        break;
      }
      case wire::Type::ReplyEvent:
        if (sink_ != nullptr && message->payload.size() == sizeof(Report)) {
          Report reply{};
          std::copy(message->payload.begin(), message->payload.end(), reply.begin());
          sink_->OnReply(reply);
        }
        break;
      case wire::Type::DeviceCountEvent:
        if (sink_ != nullptr) sink_->OnDeviceCount(message->value);
        break;
      case wire::Type::ConsumerEvent:
        if (sink_ != nullptr) sink_->OnConsumerCode(static_cast<uint16_t>(message->value));
        break;
      default:
        break;
    }
  }
  // The server is gone, and the keyboard with it.
  {
    std::lock_guard lock(mutex_);
    connected_ = false;
    answered_.notify_all();
  }
  // Also sent after an ordinary Stop, because shutdown ends the loop in the same way as a vanished
  // server.
  if (sink_ != nullptr) sink_->OnDeviceCount(0);
}

}  // namespace hidserv::virt
