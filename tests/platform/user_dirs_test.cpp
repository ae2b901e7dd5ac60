/*
 * Tests the choice of a private folder for runtime files: $XDG_RUNTIME_DIR if it is a real folder
 * of ours with mode 0700, else a folder below $TMPDIR, else none and a text saying why. Each case
 * builds its folders in a fresh temporary home, points both variables there and checks either the
 * folder found or the words of the reason. A last part gives folders to another user, which takes
 * root, and is skipped otherwise.
 */
#include "platform/user_dirs.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/temp_home.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A folder with the given mode; the umask does not enter into it.
fs::path Folder(const fs::path& path, mode_t mode) {
  fs::create_directories(path);
  // This sets the exact bits of the last folder only; parents created on the way keep the mode the
  // umask left them.
  chmod(path.c_str(), mode);
  return path;
}

TEST(RuntimeDir, IsAFolderOfOursAloneOrNoneWithTheReason) {
  constexpr uid_t kSomeoneElse = 4242;
  struct Case {
    const char* what;
    // Prepares the folders below root; gives $XDG_RUNTIME_DIR, or "" for none.
    std::function<std::string(const fs::path& root, const fs::path& fallback)> prepare;
    bool fallback;                    // the runtime folder is the fallback, not $XDG_RUNTIME_DIR
    // An empty list also marks the cases in which a folder must be found.
    std::vector<std::string> reason;  // when there is none: what the reason names
  };
  // The fallback carries the user id in its name, so users who share a temporary folder do not
  // collide.
  const std::string ours = "zelvor-runtime-" + std::to_string(getuid());
  const std::vector<Case> cases = {
      {"a private XDG_RUNTIME_DIR",
       [](const fs::path& root, const fs::path&) { return Folder(root / "xdg", 0700).string(); },
       false,
       {}},
      {"an XDG_RUNTIME_DIR open to others falls back",
       [](const fs::path& root, const fs::path&) { return Folder(root / "xdg", 0755).string(); },
       true,
       {}},
      {"no XDG_RUNTIME_DIR: the fallback is created",
       [](const fs::path&, const fs::path&) { return std::string(); },
       true,
       {}},
      {"a fallback open to others",
       [](const fs::path&, const fs::path& fallback) {
         Folder(fallback, 0755);
         return std::string();
       },
       false,
       {ours, "is open to others (mode 0755, must be 0700)"}},
      {"both open to others",
       [](const fs::path& root, const fs::path& fallback) {
         // Neither folder will do here, so the text has to name both of them, each with its own
         // mode.
         Folder(fallback, 0770);
         return Folder(root / "xdg", 0711).string();
       },
       false,
       {"XDG_RUNTIME_DIR", "xdg is open to others (mode 0711", ours, "(mode 0770"}},
      {"a fallback that is a link to a folder of ours",
       [](const fs::path& root, const fs::path& fallback) {
         // The target would pass every check by itself, so the refusal can only come from looking
         // at the link and not through it.
         fs::create_symlink(Folder(root / "elsewhere", 0700), fallback);
         return std::string();
       },
       false,
       {ours, "is not a folder"}},
      {"no temporary folder to create the fallback in",
       [](const fs::path&, const fs::path& fallback) {
         // remove deletes a folder only when it is empty, which holds here because nothing has
         // been put in it yet.
         fs::remove(fallback.parent_path());
         return std::string();
       },
       false,
       {"cannot create the runtime folder", ours, "No such file or directory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zelvor_test::TempHome home;
    const fs::path tmp = Folder(home.Root() / "tmp", 01777);
    home.Set("TMPDIR", tmp.string());
    // The fallback path is only handed over, not created: it exists before the search only if the
    // case makes it.
    const std::string xdg = c.prepare(home.Root(), tmp / ours);
    home.Set("XDG_RUNTIME_DIR", xdg);
    const RuntimeFolder found = FindRuntimeDir();
    if (c.reason.empty()) {
      ASSERT_TRUE(found.dir) << found.problem;
      EXPECT_EQ(*found.dir, c.fallback ? tmp / ours : fs::path(xdg));
      struct stat st {};
      // lstat does not follow links: on Linux a link would show its own mode 0777 and fail the
      // check below.
      ASSERT_EQ(lstat(found.dir->c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
      continue;
    }
    EXPECT_FALSE(found.dir);
    for (const std::string& part : c.reason) {
      EXPECT_NE(found.problem.find(part), std::string::npos) << part << " in: " << found.problem;
    }
  }

  // A folder another user owns; only root can make one.
  if (getuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  zelvor_test::TempHome home;
  const fs::path tmp = Folder(home.Root() / "tmp", 01777);
  home.Set("TMPDIR", tmp.string());
  home.Set("XDG_RUNTIME_DIR", Folder(home.Root() / "xdg", 0700).string());
  ASSERT_EQ(chown((home.Root() / "xdg").c_str(), kSomeoneElse, kSomeoneElse), 0);
  // Both folders have mode 0700, so the owner is the only ground left for refusing them.
  ASSERT_EQ(chown(Folder(tmp / ours, 0700).c_str(), kSomeoneElse, kSomeoneElse), 0);
  const RuntimeFolder found = FindRuntimeDir();
  EXPECT_FALSE(found.dir);
  for (const std::string& part : {"xdg belongs to "s, ours + " belongs to "s, "uid 4242"s}) {
    EXPECT_NE(found.problem.find(part), std::string::npos) << part << " in: " << found.problem;
  }
}

}  // namespace
}  // namespace platform
