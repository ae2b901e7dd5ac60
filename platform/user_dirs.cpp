#include "platform/user_dirs.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::filesystem::path FromEnvOr(const char* name, const char* underHome) {
  if (const char* v = std::getenv(name); v && *v == '/') return v;
  return HomeDir() / underHome;
}

bool IsPrivateFolderOfOurs(const std::filesystem::path& dir) {
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::filesystem::path DataHome() {
  return FromEnvOr("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path ConfigHome() {
  return FromEnvOr("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> RuntimeDir() {
  if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v && *v == '/') {
    struct stat st {};
    if (stat(v, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) return v;
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path base = (tmp && *tmp == '/') ? tmp : "/tmp";
  const auto dir = base / ("zelvor-runtime-" + std::to_string(getuid()));
  mkdir(dir.c_str(), 0700);  // an existing folder is judged below
  if (!IsPrivateFolderOfOurs(dir)) return std::nullopt;
  return dir;
}

}  // namespace platform
