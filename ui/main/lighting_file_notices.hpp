// The user's lighting files as the lighting panel writes them (each profile's user lighting modes,
// the per-user switches): a write that fails is told once per file and run, naming the file. The
// panel keeps what was edited for as long as the program runs.
#pragma once

#include <filesystem>
#include <set>

#include "ui/main/main_context.hpp"

namespace ui {

class LightingFileNotices {
 public:
  explicit LightingFileNotices(const MainContext& context) : context_(context) {}

  // Whether the file was written; the first failure of each file is told.
  bool Written(bool written, const std::filesystem::path& file);
  // A profile's user lighting file.
  bool UserModesWritten(bool written, int profile);

 private:
  const MainContext& context_;
  std::set<std::filesystem::path> told_;
};

}  // namespace ui
