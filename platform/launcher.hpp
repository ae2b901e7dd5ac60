// Starting other programs and opening documents, as the desktop's "open" does: always with an
// argument vector, never through a shell. Replaceable, so tests see what would be opened.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens a document or address with the desktop's handler (xdg-open). False when it could
  // not be started.
  virtual bool Open(const std::string& target, const std::filesystem::path& workingDir = {}) = 0;
  // Starts a program detached from this process, its output going nowhere.
  virtual bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir = {}) = 0;
};

// The launcher in force: the system's unless a test put another in place.
Launcher& CurrentLauncher();

// Puts a launcher in force for its lifetime.
class ScopedLauncher {
 public:
  explicit ScopedLauncher(Launcher& launcher);
  ~ScopedLauncher();
  ScopedLauncher(const ScopedLauncher&) = delete;
  ScopedLauncher& operator=(const ScopedLauncher&) = delete;

 private:
  Launcher* previous_;
};

}  // namespace platform
