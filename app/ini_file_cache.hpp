// The INI files the program reads value by value, many times over (the skin layouts and the
// language files), kept parsed while each file on disk stays the same. A file is parsed again as
// soon as it was written (its identity, size, modification or change time differ), so an edit
// takes effect at the next read as it would without the cache; a file changed in the last couple
// of seconds is not trusted to stay the same and is read afresh each time, as two writes in the
// same tick of the file system's clock may leave the same times behind.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_file.hpp"

namespace app {

class IniFileCache {
 public:
  // How long after its last change a file is read afresh at every lookup.
  static constexpr int kSettleSeconds = 2;

  explicit IniFileCache(int settleSeconds = kSettleSeconds) : settleSeconds_(settleSeconds) {}

  // The value as platform::ReadIniString gives it. Safe from any thread.
  std::string Read(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view defaultValue,
                   std::size_t bufferSize = platform::kIniBufferSize);

 private:
  // What tells one state of a file from another.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Identity& other) const;
  };
  struct Entry {
    Identity identity;
    platform::IniValues contents;
  };

  static std::optional<Identity> IdentityOf(const std::filesystem::path& file);
  bool RecentlyChanged(const Identity& identity) const;

  const int settleSeconds_;
  std::mutex mutex_;
  std::map<std::filesystem::path, Entry> entries_;
};

// The cache every layout and language read goes through.
IniFileCache& IniCache();

}  // namespace app
