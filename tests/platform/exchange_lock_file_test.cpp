#include "platform/exchange_lock_file.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/temp_home.hpp"

namespace platform {
namespace {

// flock locks belong to an open file, so two opens in one process stand for two processes.
TEST(ExchangeLockFile, OneHolderAtATimeAndAWaiterGetsItWhenTheHolderLetsGo) {
  zelvor_test::TempHome home;
  std::optional<ExchangeLockFile> window = ExchangeLockFile::Open("exchange", home.Root());
  std::optional<ExchangeLockFile> script = ExchangeLockFile::Open("exchange", home.Root());
  ASSERT_TRUE(window && script);
  ASSERT_TRUE(window->Acquire(Milliseconds{0}));

  int pauses = 0;
  EXPECT_FALSE(script->Acquire(Milliseconds{5}, [&](Milliseconds) { ++pauses; }));
  EXPECT_EQ(pauses, 5);  // it kept trying for its whole patience, then gave up

  std::atomic<bool> released = false;
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    released = true;
    window->Release();
  });
  EXPECT_TRUE(script->Acquire(Milliseconds{5000}));
  EXPECT_TRUE(released);
  holder.join();
  EXPECT_FALSE(window->Acquire(Milliseconds{0}));
  script->Release();
  EXPECT_TRUE(window->Acquire(Milliseconds{0}));
}

TEST(ExchangeLockFile, ClosingTheFileLetsTheLockGoAndAFolderThatIsMissingGivesNone) {
  zelvor_test::TempHome home;
  std::optional<ExchangeLockFile> other = ExchangeLockFile::Open("exchange", home.Root());
  {
    std::optional<ExchangeLockFile> ended = ExchangeLockFile::Open("exchange", home.Root());
    ASSERT_TRUE(ended && ended->Acquire(Milliseconds{0}));
    EXPECT_FALSE(other->Acquire(Milliseconds{0}));
  }  // a process that ends while it holds the lock
  EXPECT_TRUE(other->Acquire(Milliseconds{0}));
  EXPECT_FALSE(ExchangeLockFile::Open("exchange", home.Root() / "missing").has_value());
}

}  // namespace
}  // namespace platform
