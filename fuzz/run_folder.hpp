// A folder of one fuzzing run's own, for targets whose parsers read files: in memory where the
// machine has /dev/shm (their writes are flushed to disk otherwise), removed when the run ends.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

inline std::filesystem::path& RunFolderPath() {
  static std::filesystem::path folder;
  return folder;
}

inline void RemoveRunFolder() {
  std::error_code error;
  std::filesystem::remove_all(RunFolderPath(), error);
}

// Made once per run; ends the run when no folder can be made.
inline const std::filesystem::path& MakeRunFolder(const std::string& name) {
  for (const char* parent : {"/dev/shm", "/tmp"}) {
    std::string pattern = std::string(parent) + "/zelvor-fuzz-" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) continue;
    RunFolderPath() = pattern;
    std::atexit(RemoveRunFolder);
    return RunFolderPath();
  }
  std::abort();
}

}  // namespace fuzzing
