#include "platform/named_events.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace platform {
namespace {

// Named events are seen by every process: each test uses names of its own.
std::string Prefix(const char* test) {
  return "Zelvor_Test_" + std::to_string(getpid()) + "_" + test + "_";
}

// The event's count, or nothing when no event has the name.
std::optional<int> ValueOf(const std::string& name) {
  sem_t* event = sem_open(name.c_str(), 0);
  if (event == SEM_FAILED) return std::nullopt;
  int value = -1;
  sem_getvalue(event, &value);
  sem_close(event);
  return value;
}

// What a run killed before its exit leaves: every event, one of them signalled by another
// program, and nobody holding them.
void LeaveEventsBehind(const std::string& prefix, int count) {
  for (int n = 1; n <= count; ++n) {
    sem_t* event = sem_open(NamedEvents::NameOf(prefix, n).c_str(), O_CREAT, 0600, 0);
    ASSERT_NE(event, SEM_FAILED);
    if (n == 2) sem_post(event);
    sem_close(event);
  }
}

TEST(NamedEvents, AStartRemovesWhatAKilledRunLeftAndItsExitLeavesNothing) {
  const std::string prefix = Prefix("Killed");
  LeaveEventsBehind(prefix, 4);
  ASSERT_EQ(ValueOf(NamedEvents::NameOf(prefix, 2)), 1);
  auto events = std::make_unique<NamedEvents>(prefix, 3);
  EXPECT_EQ(events->Created(), 3u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ValueOf(NamedEvents::NameOf(prefix, n)), 0) << n;
  // Beyond the program's own count is no name of the program's: it stays.
  EXPECT_EQ(ValueOf(NamedEvents::NameOf(prefix, 4)), 0);
  sem_unlink(NamedEvents::NameOf(prefix, 4).c_str());

  events.reset();
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ValueOf(NamedEvents::NameOf(prefix, n)), std::nullopt);
}

// flock locks belong to an open file, so a second set in this process stands for another run.
TEST(NamedEvents, EventsARunningRunHoldsAreSharedAsTheyStand) {
  const std::string prefix = Prefix("Running");
  NamedEvents running(prefix, 3);
  sem_t* second = sem_open(NamedEvents::NameOf(prefix, 2).c_str(), 0);
  ASSERT_NE(second, SEM_FAILED);
  sem_post(second);
  sem_close(second);
  {
    NamedEvents starting(prefix, 3);
    EXPECT_EQ(starting.Created(), 3u);
    EXPECT_EQ(ValueOf(NamedEvents::NameOf(prefix, 2)), 1);  // not made afresh
  }
  running.Close();
  EXPECT_EQ(ValueOf(NamedEvents::NameOf(prefix, 1)), std::nullopt);
}

}  // namespace
}  // namespace platform
