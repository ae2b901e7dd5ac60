#include "store/user_folder.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "app/program_paths.hpp"
#include "platform/atomic_file.hpp"
#include "platform/user_dirs.hpp"
#include "platform/whole_file.hpp"

namespace store {
namespace {

constexpr const char* kUserFolderName = "VX270LX_MQ4417";
constexpr int kLightingFiles = 3;

std::mutex& PathsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<UserPaths>& Resolved() {
  static std::optional<UserPaths> paths;
  return paths;
}

bool WriteText(const std::filesystem::path& file, std::string_view text) {
  return platform::WriteFileAtomically(
      file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Builds the folder under a temporary name beside it and renames it into place, so that a
// failure or a crash never leaves a folder without its lighting files (which would never be
// made afterwards).
bool CreateUserFolder(const UserPaths& paths) {
  const auto bytes = platform::ReadWholeFile(paths.lightingTemplate);
  const std::string text =
      bytes ? CopyAsText({reinterpret_cast<const char*>(bytes->data()), bytes->size()}) : "";

  std::error_code error;
  std::filesystem::create_directories(paths.userDir.parent_path(), error);
  if (error) return false;
  std::string staging =
      (paths.userDir.parent_path() / ("." + paths.userDir.filename().string() + ".XXXXXX"))
          .string();
  if (!mkdtemp(staging.data())) return false;
  // Locked until it is renamed into place, so that it is never swept away as abandoned before.
  const int lock = open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool ok = lock >= 0 && platform::LockTemporary(lock);
  for (int n = 0; n < kLightingFiles && ok; ++n) {
    ok = WriteText(std::filesystem::path(staging) / paths.LightingFile(n).filename(), text);
  }
  ok = ok && std::rename(staging.c_str(), paths.userDir.c_str()) == 0;
  if (!ok) std::filesystem::remove_all(staging, error);
  if (lock >= 0) close(lock);  // only read, to hold the lock
  // Another instance may have made the folder meanwhile: it is there, which is what counts.
  return ok || std::filesystem::is_directory(paths.userDir, error);
}

}  // namespace

std::filesystem::path UserPaths::LightingFile(int n) const {
  return lightingBase.string() + std::to_string(n) + ".userd";
}

UserPaths UserPathsIn(const std::filesystem::path& dataHome,
                      const std::filesystem::path& lightingTemplate) {
  UserPaths paths;
  paths.userDir = dataHome / kUserFolderName;
  paths.switchesFile = paths.userDir / "wskb.ini";
  paths.lightingBase = paths.userDir / "UserDengColor_";
  paths.lightingTemplate = lightingTemplate;
  return paths;
}

UserPaths ResolveUserPaths() {
  UserPaths paths = UserPathsIn(platform::DataHome(), app::CurrentProgramPaths().lightingTemplate);
  {
    std::lock_guard lock(PathsMutex());
    Resolved() = paths;
  }
  EnsureUserFolder(paths);  // a folder that cannot be made shows later as files that cannot be read
  return paths;
}

UserPaths CurrentUserPaths() {
  {
    std::lock_guard lock(PathsMutex());
    if (Resolved()) return *Resolved();
  }
  return ResolveUserPaths();
}

bool EnsureUserFolder(const UserPaths& paths) {
  std::error_code error;
  if (std::filesystem::exists(paths.userDir, error)) return true;
  if (error) return false;
  return CreateUserFolder(paths);
}

std::filesystem::path UserPaths::WorkingProfile() const {
  return userDir / "$Profile0";
}

std::filesystem::path WorkingProfilePath(int /*profile: one file holds all three*/) {
  const UserPaths paths = CurrentUserPaths();
  EnsureUserFolder(paths);  // a missing folder shows as a profile file that cannot be opened
  return paths.WorkingProfile();
}

int RemoveAbandonedWrites(const UserPaths& paths) {
  int removed = platform::RemoveAbandonedTemporaries(paths.userDir);  // a first run's folder
  for (const std::filesystem::path& file : {paths.switchesFile, paths.WorkingProfile()}) {
    removed += platform::RemoveAbandonedTemporaries(file);
  }
  for (int n = 0; n < kLightingFiles; ++n) {
    removed += platform::RemoveAbandonedTemporaries(paths.LightingFile(n));
  }
  return removed;
}

std::string CopyAsText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += '\r';
    text += bytes[i];
  }
  return text;
}

}  // namespace store
