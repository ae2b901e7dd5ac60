// The virtual keyboard server: hosts one user's virtual keyboard for every process of that user,
// keeps its stores in a file between runs, and ends a while after its last client left.
#pragma once

#include <chrono>
#include <filesystem>
#include <list>
#include <memory>

#include "hidserv/virtual/keyboard_host.hpp"

namespace hidserv::virt {

struct ServerSettings {
  std::filesystem::path socketPath;
  std::filesystem::path lockPath;
  std::filesystem::path statePath;
  std::chrono::milliseconds idleTimeout{30000};
};

// The settings from the user's folders; ZELVOR_VKBD_IDLE_SECONDS changes the idle timeout.
std::optional<ServerSettings> DefaultServerSettings();

class VkbdServer {
 public:
  explicit VkbdServer(ServerSettings settings);
  ~VkbdServer();

  // Serves until idle. Returns the process exit code: 0 also when another server already runs.
  int Run();

 private:
  class Connection;

  bool Listen();
  void Accept();
  // False when the connection is finished.
  bool Serve(Connection& connection);
  void LoadState();
  void SaveState();

  ServerSettings settings_;
  KeyboardHost host_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::list<std::unique_ptr<Connection>> connections_;
};

}  // namespace hidserv::virt
