/*
 * Answers layout reads from parsed files kept per path, with one mutex over the whole map, held
 * during parsing too. A file whose time or size cannot be read bypasses the cache.
 */
#include "app/layout_file_cache.hpp"

namespace app {

std::string LayoutFileCache::Read(const std::filesystem::path& file, std::string_view section,
                                  std::string_view key, std::string_view defaultValue) {
  std::error_code error;
  // Taken before loading: a file changed in between is kept under its old stamp and parsed again
  // next time.
  const auto modified = std::filesystem::last_write_time(file, error);
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  if (error) return platform::ReadIniString(file, section, key, defaultValue);
  std::lock_guard lock(mutex_);
  Entry& entry = entries_[file];
  if (!entry.contents || entry.modified != modified || entry.size != size) {
    entry = {modified, size, platform::IniFile::Load(file)};
  }
  if (!entry.contents) return platform::ReadIniString(file, section, key, defaultValue);
  return entry.contents->ReadString(section, key, defaultValue);
}

LayoutFileCache& LayoutCache() {
  // Never destroyed: windows may read their layout until the process ends.
  static auto* cache = new LayoutFileCache;
  return *cache;
}

}  // namespace app
