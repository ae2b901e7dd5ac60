// The per-user folders of the XDG base directory rules.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path DataHome();

// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path ConfigHome();

struct RuntimeFolder {
  std::optional<std::filesystem::path> dir;
  // Without a folder: each folder tried and what is wrong with it, as one line, e.g.
  // "runtime folder /tmp/zelvor-runtime-1000 is open to others (mode 0755, must be 0700)".
  std::string problem;
};

// The folder for the user's locks and sockets: $XDG_RUNTIME_DIR when it is a folder of ours open
// to us alone; else a folder of ours with mode 0700 under the system's temporary folder, created
// when missing. None, with the reason, when neither can be had safely: a folder that belongs to
// someone else or is open to others could let another user take the lock or the socket.
RuntimeFolder FindRuntimeDir();

// The folder of FindRuntimeDir, without the reason.
std::optional<std::filesystem::path> RuntimeDir();

}  // namespace platform
