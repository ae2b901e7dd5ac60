/*
 * Serves single-value INI reads from parsed copies in memory. Read first takes the file's identity
 * with stat; a regular file whose last change is old enough is looked up under the mutex and
 * parsed again if its identity differs. In the other cases the value comes straight from
 * platform::ReadIniString.
 */
#include "app/ini_file_cache.hpp"

#include <cstdint>
#include <ctime>

namespace app {
namespace {

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::string IniFileCache::Read(const std::filesystem::path& file, std::string_view section,
                               std::string_view key, std::string_view defaultValue,
                               std::size_t bufferSize) {
  // Taken before parsing: if a write lands in between, the new contents are stored under the old
  // identity, so the next read sees a difference and parses again.
  const std::optional<Identity> identity = IdentityOf(file);
  if (!identity || RecentlyChanged(*identity)) {
    return platform::ReadIniString(file, section, key, defaultValue, bufferSize);
  }
  std::lock_guard lock(mutex_);
  auto found = entries_.find(file);
  if (found == entries_.end() || !(found->second.identity == *identity)) {
    std::optional<platform::IniValues> contents = platform::IniValues::Load(file);
    // A file that cannot be read is tried again next time.
    if (!contents) return platform::ReadIniString(file, section, key, defaultValue, bufferSize);
    found = entries_.insert_or_assign(file, Entry{*identity, std::move(*contents)}).first;
  }
  // Still under the lock, as another thread could otherwise replace this entry during the lookup.
  return found->second.contents.ReadString(section, key, defaultValue, bufferSize);
}

bool IniFileCache::Identity::operator==(const Identity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

std::optional<IniFileCache::Identity> IniFileCache::IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return Identity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// Longer than any file system's timestamp tick, by default.
bool IniFileCache::RecentlyChanged(const Identity& identity) const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  constexpr int64_t kNanoseconds = 1'000'000'000;
  // A change at 10.9 s seen at 12.1 s gives 2 s - 0.8 s = 1.2 s, still recent under the default of
  // 2. A change time in the future gives a negative age and counts as recent too.
  const int64_t age = (int64_t{now.tv_sec} - identity.changed.tv_sec) * kNanoseconds +
                      (int64_t{now.tv_nsec} - identity.changed.tv_nsec);
  return age < settleSeconds_ * kNanoseconds;
}

IniFileCache& IniCache() {
  // Never destroyed: windows may read their layout and texts until the process ends.
  static auto* cache = new IniFileCache;
  return *cache;
}

}  // namespace app
