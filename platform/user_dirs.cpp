/*
 * Works out the user's folders from environment variables, with fallbacks when these are unset or
 * not absolute. DataHome and ConfigHome only compute a path and neither create nor check it.
 * FindRuntimeDir inspects its candidates on each call and may create the fallback. The text from
 * PrivateFolderProblem is also the verdict: an empty one accepts the folder.
 */
#include "platform/user_dirs.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// HOME comes before the password database, so a user can redirect it; the root is the last resort,
// which keeps the result from being empty.
std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::filesystem::path FromEnvOr(const char* name, const char* underHome) {
  // A relative path is ignored as if unset, since it would depend on the current folder.
  if (const char* v = std::getenv(name); v && *v == '/') return v;
  return HomeDir() / underHome;
}

// "user alice (uid 1000)", or "uid 1000" for a number without a name.
std::string UserName(uid_t uid) {
  const std::string number = "uid " + std::to_string(uid);
  // getpwuid may reuse its storage at the next call, so the name is copied into a string before
  // returning.
  const passwd* pw = getpwuid(uid);
  return pw && pw->pw_name ? "user " + std::string(pw->pw_name) + " (" + number + ")" : number;
}

// What keeps a folder from being ours alone; empty when nothing does. The fallback lies in a folder
// everyone may write to, so a link there is not followed.
std::string PrivateFolderProblem(const std::filesystem::path& dir, bool followLink) {
  struct stat st {};
  // With lstat a link is described as itself and so fails the folder test below.
  if ((followLink ? stat(dir.c_str(), &st) : lstat(dir.c_str(), &st)) != 0) {
    return dir.string() + " cannot be used: " + std::strerror(errno);
  }
  if (!S_ISDIR(st.st_mode)) return dir.string() + " is not a folder";
  if (st.st_uid != getuid()) {
    return dir.string() + " belongs to " + UserName(st.st_uid) + ", not to you (" +
           UserName(getuid()) + ")";
  }
  // The mask picks the bits of group and others: 0755 leaves 055 and is refused, 0700 leaves 0.
  if ((st.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return dir.string() + " is open to others (mode " + mode + ", must be 0700)";
  }
  return {};
}

}  // namespace

std::filesystem::path DataHome() {
  return FromEnvOr("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path ConfigHome() {
  return FromEnvOr("XDG_CONFIG_HOME", ".config");
}

RuntimeFolder FindRuntimeDir() {
  std::string refused;
  if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v && *v == '/') {
    const std::string problem = PrivateFolderProblem(v, true);
    if (problem.empty()) return {v, {}};
    // Kept so that a later failure of the fallback reports both folders.
    refused = "XDG_RUNTIME_DIR " + problem + "; ";
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path base = (tmp && *tmp == '/') ? tmp : "/tmp";
  // The user id in the name keeps users of a shared temporary folder apart.
  const auto dir = base / ("zelvor-runtime-" + std::to_string(getuid()));
  // Creating first and accepting EEXIST leaves no gap between a test for the folder and its
  // creation.
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return {std::nullopt, refused + "cannot create the runtime folder " + dir.string() + ": " +
                              std::strerror(errno)};
  }
  // Needed because with EEXIST the name may be someone else's folder, a file or a link.
  const std::string problem = PrivateFolderProblem(dir, false);
  if (!problem.empty()) return {std::nullopt, refused + "runtime folder " + problem};
  return {dir, {}};
}

std::optional<std::filesystem::path> RuntimeDir() {
  return FindRuntimeDir().dir;
}

}  // namespace platform
