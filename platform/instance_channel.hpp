// How a second launch reaches the running instance: a Unix socket of the user beside the
// instance lock. The running instance listens; a launch connects, sends one window message and
// waits until the instance has handled it. Both ends check that the other is of the same user.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/clock.hpp"

namespace platform {

struct InstanceRequest {
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

class InstanceListener {
 public:
  // Listens on the socket of the name in the user's runtime folder (or the given folder); a stale
  // socket of an instance that ended is replaced. Nothing when it cannot listen.
  static std::optional<InstanceListener> Listen(std::string_view name,
                                                std::optional<std::filesystem::path> folder = {});
  InstanceListener(InstanceListener&& other) noexcept;
  InstanceListener& operator=(InstanceListener&& other) noexcept;
  ~InstanceListener();

  // Closes the socket and removes it (as the exit does); also done at destruction.
  void StopListening();

  // The listening socket, to watch for readability.
  int Fd() const { return fd_; }

  // Takes one waiting launch: its request is handed to `handle`, whose result is sent back. A
  // launch of another user, or one that sends nothing sensible, is hung up on unanswered.
  template <typename Handle>
  void Serve(Handle&& handle) {
    const int client = AcceptSameUser();
    if (client < 0) return;
    if (const std::optional<InstanceRequest> request = ReadRequest(client)) {
      Answer(client, handle(*request));
    }
    Close(client);
  }

 private:
  InstanceListener(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  int AcceptSameUser() const;
  static std::optional<InstanceRequest> ReadRequest(int client);
  static void Answer(int client, int64_t result);
  static void Close(int client);

  int fd_ = -1;
  std::filesystem::path path_;
};

// How long a launch waits for the running instance to handle its request: long enough for the
// window to open, short enough that an instance that does not answer never holds a launch.
inline constexpr int kInstanceAnswerWaitMs = 5000;

// Sends the request to the instance with the given process id and waits, at most answerWaitMs,
// for its answer. False when no such instance listens (or the listener is not that process, or
// another user's), or when it did not answer in time.
bool NotifyInstance(std::string_view name, pid_t instance, const InstanceRequest& request,
                    std::optional<std::filesystem::path> folder = {},
                    int answerWaitMs = kInstanceAnswerWaitMs);

// Sends the request to whichever process of this user listens under the name, and waits at most
// `answerWait` for its answer. False when none listens, the listener is another user's, or it
// did not answer in time.
bool NotifyListeningInstance(std::string_view name, const InstanceRequest& request,
                             Milliseconds answerWait,
                             std::optional<std::filesystem::path> folder = {});

}  // namespace platform
