// The parsed layout files, kept while each file on disk stays the same.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_file.hpp"

namespace app {

class LayoutFileCache {
 public:
  // The value as platform::ReadIniString gives it; the file is parsed again only when its size or
  // modification time changed. Safe from any thread.
  std::string Read(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view defaultValue);

 private:
  struct Entry {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    std::optional<platform::IniFile> contents;  // none: the file exists but cannot be read
  };

  std::mutex mutex_;
  std::map<std::filesystem::path, Entry> entries_;
};

// The cache every layout read goes through.
LayoutFileCache& LayoutCache();

}  // namespace app
