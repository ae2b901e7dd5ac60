/*
 * Checks how files are replaced through a temporary beside the target, and how temporaries left by
 * dead writers are swept. A temporary is named after its target with a leading dot and a
 * six-character ending, and a flock on it marks a write still under way. The tests cover which
 * names the sweep takes, a writer process killed during a write, and a temporary swept before it
 * was locked.
 */
#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_home.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Lists direct entries only, folders and links included, so comparing the whole set also catches a
// file too many.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Looser than the sweep's own match: whatever follows the second dot counts, whatever its length.
bool AnyTemporaryOf(const fs::path& folder, const std::string& name) {
  for (const std::string& entry : Names(folder)) {
    if (entry.starts_with("." + name + ".")) return true;
  }
  return false;
}

// flock locks belong to an open file, so a lock taken here stands for another process's write
// under way.
TEST(AbandonedTemporaries, OnlyTheTargetsOwnTemporariesThatNobodyHoldsAreRemoved) {
  zelvor_test::TempHome home;
  const fs::path folder = home.Root() / "files";
  const fs::path target = folder / "registry.reg";
  zelvor_test::WriteFile(target, "kept");
  const std::vector<std::string> abandoned = {".registry.reg.Ab12Cd", ".registry.reg.zzzzzz"};
  // Each name misses the pattern in one way, such as five or seven characters at the end, a hyphen
  // or no leading dot, except under1, which fits and is spared only by the lock taken below.
  const std::vector<std::string> others = {".registry.reg.Ab12C",
                                           ".registry.reg.Ab12Cde",
                                           ".registry.reg.Ab-2Cd",
                                           "registry.reg.Ab12Cd",
                                           ".other.reg.Ab12Cd",
                                           ".registry.reg.under1",
                                           "notes.txt"};
  for (const std::string& name : abandoned) zelvor_test::WriteFile(folder / name, "half");
  for (const std::string& name : others) zelvor_test::WriteFile(folder / name, "theirs");
  fs::create_directories(folder / ".registry.reg.Dir123" / "inside");  // a folder being built
  zelvor_test::WriteFile(folder / ".registry.reg.Dir123" / "inside" / "file", "half");
  fs::create_symlink(target, folder / ".registry.reg.Link12");  // never followed nor removed

  const int underWay = open((folder / ".registry.reg.under1").c_str(), O_RDONLY);
  ASSERT_GE(underWay, 0);
  // The lock belongs to this descriptor and lasts until it is closed, so it must stay open across
  // the first sweep.
  ASSERT_EQ(flock(underWay, LOCK_EX), 0);
  // Two files and the folder Dir123, which counts as one together with its contents.
  EXPECT_EQ(RemoveAbandonedTemporaries(target), 3);

  std::set<std::string> expected(others.begin(), others.end());
  expected.insert({"registry.reg", ".registry.reg.Link12"});
  EXPECT_EQ(Names(folder), expected);
  EXPECT_EQ(zelvor_test::ReadFile(target), "kept");
  close(underWay);  // the write ended without finishing: now it is abandoned too
  EXPECT_EQ(RemoveAbandonedTemporaries(target), 1);
  EXPECT_FALSE(fs::exists(folder / ".registry.reg.under1"));
  // A parent folder that does not exist means nothing to remove, not an error.
  EXPECT_EQ(RemoveAbandonedTemporaries(home.Root() / "nowhere" / "file"), 0);
}

// A writer killed at any moment leaves the target whole (old or new bytes), and at most
// a temporary file that the next sweep removes.
TEST(AbandonedTemporaries, AWriterKilledInTheMiddleLeavesAWholeTargetAndNothingAfterTheSweep) {
  zelvor_test::TempHome home;
  const fs::path target = home.Root() / "profile.bin";
  // 4 MiB make each write long enough to be caught halfway, and the size differs from the 16 old
  // bytes, so the size alone tells old from new.
  const std::vector<uint8_t> bytes(4 << 20, 0x5A);
  ASSERT_TRUE(WriteFileAtomically(target, std::vector<uint8_t>(16, 1)));
  const pid_t writer = fork();
  if (writer == 0) {
    // The child stays in this loop until it is killed, so it never runs on into the test's own
    // checks.
    for (;;) WriteFileAtomically(target, bytes);
  }
  bool caught = false;  // the writer seen in the middle of a write
  // Waits up to 400 times 5 ms, about two seconds, for a temporary to appear.
  for (int i = 0; i < 400 && !caught; ++i) {
    caught = AnyTemporaryOf(home.Root(), "profile.bin");
    if (!caught) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(writer, SIGKILL);
  // Only once the child is gone are its locks released; a sweep before that could spare its
  // temporary.
  waitpid(writer, nullptr, 0);
  EXPECT_TRUE(caught);

  RemoveAbandonedTemporaries(target);
  EXPECT_EQ(Names(home.Root()),
            (std::set<std::string>{"profile.bin", "home", "data", "config", "program"}));
  const auto size = fs::file_size(target);
  EXPECT_TRUE(size == 16 || size == bytes.size()) << size;
}

TEST(AbandonedTemporaries, AWriteSweptAwayBeforeItsLockMakesAnotherAndSucceeds) {
  zelvor_test::TempHome home;
  const fs::path target = home.Root() / "wskb.ini";
  // mkstemp writes the chosen name over the six X characters, so it needs a buffer it can change.
  std::string temp = (home.Root() / ".wskb.ini.XXXXXX").string();
  const int fd = mkstemp(temp.data());
  ASSERT_GE(fd, 0);
  EXPECT_EQ(RemoveAbandonedTemporaries(target), 1);  // between its making and its lock
  // The descriptor is still open, but its name is gone from the folder, so locking must report
  // failure: a file without a name cannot be moved onto the target.
  EXPECT_FALSE(LockTemporary(fd));
  close(fd);
  const std::string text = "[A]\r\nb=1\r\n";
  ASSERT_TRUE(
      WriteFileAtomically(target, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
  EXPECT_EQ(zelvor_test::ReadFile(target), text);
  EXPECT_FALSE(AnyTemporaryOf(home.Root(), "wskb.ini"));
}

}  // namespace
}  // namespace platform
