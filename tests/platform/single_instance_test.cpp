/*
 * Tests how a second launch finds the running instance and hands it a request: a lock with one
 * holder at a time, a search through the process table, and a socket on which the launch waits for
 * the answer. Locks, sockets and the made-up process table live in a temporary folder passed to
 * the calls, so a real instance does not interfere. The named events differ: they are POSIX
 * semaphores, whose names are shared by the whole system.
 */
#include "platform/single_instance.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/instance_channel.hpp"
#include "platform/named_events.hpp"
#include "support/temp_home.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(InstanceLock, OnlyOneHolderAtATimeAndReleaseLetsTheNextIn) {
  zelvor_test::TempHome home;
  const fs::path folder = home.Root();
  EXPECT_FALSE(InstanceLock::HeldElsewhere("QT40M17B", folder));
  std::optional<InstanceLock> first = InstanceLock::TryAcquire("QT40M17B", folder);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(InstanceLock::HeldElsewhere("QT40M17B", folder));
  // Both attempts come from one process, so the lock must conflict even there. A classic fcntl
  // record lock belongs to the process and would let the second attempt through.
  EXPECT_FALSE(InstanceLock::TryAcquire("QT40M17B", folder).has_value());
  first->Release();
  EXPECT_FALSE(InstanceLock::HeldElsewhere("QT40M17B", folder));
  EXPECT_TRUE(InstanceLock::TryAcquire("QT40M17B", folder).has_value());
}

// A process table of our own: numbered folders with an "exe" link.
void FakeProcess(const fs::path& proc, const std::string& pid, const std::string& exe) {
  fs::create_directories(proc / pid);
  // Creating a link does not check its target, so an entry can name a program that is not
  // installed.
  fs::create_symlink(exe, proc / pid / "exe");
}

TEST(FindRunningInstance, FindsTheFirstOtherProcessOfTheSameNameWhateverItsCase) {
  zelvor_test::TempHome home;
  const fs::path proc = home.Root() / "proc";
  FakeProcess(proc, "120", "/usr/bin/bash");
  FakeProcess(proc, "340", "/opt/zelvor/ZELVOR");
  FakeProcess(proc, "77", "/opt/zelvor/zelvor (deleted)");
  FakeProcess(proc, std::to_string(getpid()), "/opt/zelvor/zelvor");  // this launch itself
  FakeProcess(proc, "500", "/opt/zelvor/zelvor-vkbd");
  fs::create_directories(proc / "self");
  // 77 and 340 both match once case and the " (deleted)" mark are set aside. The lower number
  // wins, although "340" sorts before "77" as text. This process and the longer name zelvor-vkbd
  // do not count.
  EXPECT_EQ(FindRunningInstance("zelvor", proc), 77);
  EXPECT_EQ(FindRunningInstance("bash", proc), 120);
  EXPECT_EQ(FindRunningInstance("zelvorctl", proc), std::nullopt);
  EXPECT_EQ(FindRunningInstance("zelvor", home.Root() / "nowhere"), std::nullopt);
}

TEST(InstanceChannel, TheRunningInstanceHandlesTheRequestAndTheLaunchWaitsForIt) {
  zelvor_test::TempHome home;
  const fs::path folder = home.Root();
  std::optional<InstanceListener> listener = InstanceListener::Listen("QT40M17B", folder);
  ASSERT_TRUE(listener.has_value());

  std::optional<InstanceRequest> received;
  std::thread instance([&] {
    pollfd waiting{listener->Fd(), POLLIN, 0};  // as the window's socket watcher would
    // The time limit keeps a missing request from blocking the test for ever. A failed ASSERT
    // leaves only this thread's function, so the join below still returns.
    ASSERT_EQ(poll(&waiting, 1, 5000), 1);
    listener->Serve([&](const InstanceRequest& request) {
      received = request;
      return int64_t{1};
    });
  });
  // The call blocks until the handler has answered, which is why the listener is served on another
  // thread. The listener lives in this same process, so getpid() is the instance the launch
  // expects.
  EXPECT_TRUE(NotifyInstance("QT40M17B", getpid(), {21328, 0x4F50454E, 7}, folder));
  // The join also makes it safe to look at received, which is a plain variable written by the
  // other thread.
  instance.join();
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->message, 21328u);
  EXPECT_EQ(received->wParam, 0x4F50454Eu);
  EXPECT_EQ(received->lParam, 7);

  // A listener that is not the process the launch found is not the instance.
  EXPECT_FALSE(NotifyInstance("QT40M17B", getpid() + 1, {21328, 0x4F50454E, 0}, folder));
  listener.reset();
  EXPECT_FALSE(NotifyInstance("QT40M17B", getpid(), {21328, 0x4F50454E, 0}, folder));
  EXPECT_FALSE(fs::exists(folder / "QT40M17B.sock"));
}

// An instance that takes the launch's request but never answers it holds the launch no longer
// than the wait it is given.
TEST(InstanceChannel, ALaunchGivesUpOnAnInstanceThatDoesNotAnswer) {
  zelvor_test::TempHome home;
  const fs::path folder = home.Root();
  std::optional<InstanceListener> listener = InstanceListener::Listen("QT40M17B", folder);
  ASSERT_TRUE(listener.has_value());
  std::atomic<bool> given_up{false};
  std::thread instance([&] {
    pollfd waiting{listener->Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 5000), 1);
    // The handler holds back its answer until the launch has returned, so only the 50 ms limit can
    // end the wait. Setting given_up before the join is essential, or the thread would never
    // finish.
    listener->Serve([&](const InstanceRequest&) {
      while (!given_up) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return int64_t{1};
    });
  });
  EXPECT_FALSE(NotifyInstance("QT40M17B", getpid(), {21328, 0x4F50454E, 0}, folder, 50));
  given_up = true;
  instance.join();
}

TEST(NamedEvents, AreNamedWithTwoDigitsAtLeastAndGoneAfterClose) {
  // The number is padded to two digits but never cut: 1 becomes 01 and 212 stays 212.
  EXPECT_EQ(NamedEvents::NameOf("Zelvor_Test_", 1), "/Zelvor_Test_Main_01");
  EXPECT_EQ(NamedEvents::NameOf("Zelvor_Test_", 212), "/Zelvor_Test_Main_212");
  NamedEvents events("Zelvor_Test_", 12);
  EXPECT_EQ(events.Created(), 12u);
  sem_t* twelve = sem_open("/Zelvor_Test_Main_12", 0);
  ASSERT_NE(twelve, SEM_FAILED);
  // This closes only the handle opened here; the name stays until the events themselves are
  // closed.
  sem_close(twelve);
  events.Close();
  // Without O_CREAT, sem_open finds only existing names, so this fails only if Close has unlinked
  // the name as well as closed the semaphore.
  EXPECT_EQ(sem_open("/Zelvor_Test_Main_12", 0), SEM_FAILED);
}

}  // namespace
}  // namespace platform
