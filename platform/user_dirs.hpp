// The per-user folders of the XDG base directory rules.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path DataHome();

// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path ConfigHome();

// $XDG_RUNTIME_DIR when it is a folder of ours; else a folder of ours with mode 0700 under the
// system's temporary folder, created when missing. Empty when neither can be had safely (the
// fallback exists but belongs to someone else or is open to others).
std::optional<std::filesystem::path> RuntimeDir();

}  // namespace platform
