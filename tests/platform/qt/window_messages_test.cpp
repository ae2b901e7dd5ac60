#include "platform/qt/window_messages.hpp"

#include <gtest/gtest.h>

#include <QObject>
#include <atomic>
#include <thread>

#include "support/qt_application.hpp"

namespace platform {
namespace {

using zelvor_test::WaitUntil;

constexpr uint32_t kMessage = 20000;

TEST(WindowMessages, ASendFromAnotherThreadWaitsForTheWindowsAnswer) {
  zelvor_test::TestApplication();
  QObject window;
  WindowMessages messages(&window);
  messages.Handle(kMessage, [](WParam w, LParam l) { return static_cast<LResult>(w) + l; });

  std::atomic<LResult> answer{-1};
  std::thread sender([&] { answer = messages.Send(kMessage, 40, 2); });
  EXPECT_TRUE(WaitUntil([&] { return answer != -1; }));
  sender.join();
  EXPECT_EQ(answer, 42);
}

// The window's thread waits for a worker that is itself waiting to send to the window: closing
// the messages releases the worker instead of leaving both waiting for ever.
TEST(WindowMessages, ClosingReleasesASenderAndDropsWhatComesAfter) {
  zelvor_test::TestApplication();
  QObject window;
  WindowMessages messages(&window);
  std::atomic<int> handled{0};
  messages.Handle(kMessage, [&](WParam, LParam) {
    ++handled;
    return LResult{1};
  });

  std::atomic<bool> sending{false};
  LResult answer = -1;
  std::thread worker([&] {
    sending = true;
    answer = messages.Send(kMessage);
  });
  while (!sending) std::this_thread::yield();
  messages.Close();
  worker.join();  // on the window's thread, which never handled the message
  EXPECT_EQ(answer, 0);

  messages.Post(kMessage);
  WaitUntil([] { return false; }, 50);
  EXPECT_EQ(messages.Send(kMessage), 0);
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace platform
