#include "model/listeners.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Told = model::Listeners<int>;

// Each listener is told in the order it listened, until its subscription goes; a moved
// subscription keeps its listener and the emptied one gives up nothing.
TEST(Listeners, EachIsToldInTheOrderOfListeningWhileItsSubscriptionLasts) {
  Told listeners;
  std::vector<std::string> heard;
  auto first = listeners.Listen([&](int n) { heard.push_back("first " + std::to_string(n)); });
  std::optional<Told::Subscription> second =
      listeners.Listen([&](int n) { heard.push_back("second " + std::to_string(n)); });
  listeners.Tell(1);
  {
    Told::Subscription moved = std::move(*second);
    second.reset();  // the emptied one
    listeners.Tell(2);
  }
  listeners.Tell(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2", "second 2",
                                             "first 3"}));
}

// A listener may listen or leave while it is told: one that listened meanwhile hears from the next
// notice on, and one that left hears nothing more, not even the rest of the notice under way.
TEST(Listeners, ListeningAndLeavingWhileToldTakeEffectAtOnce) {
  Told listeners;
  std::vector<std::string> heard;
  std::optional<Told::Subscription> later;
  std::optional<Told::Subscription> leaving;
  auto first = listeners.Listen([&](int n) {
    heard.push_back("first " + std::to_string(n));
    if (n == 1) {
      later.emplace(
          listeners.Listen([&](int m) { heard.push_back("later " + std::to_string(m)); }));
      leaving.reset();
    }
  });
  leaving.emplace(
      listeners.Listen([&](int n) { heard.push_back("leaving " + std::to_string(n)); }));
  listeners.Tell(1);
  listeners.Tell(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "later 2"}));
}

// The owner of the list may go while it tells (the window closed during a question a listener
// asked): the rest of the notice reaches no one, and the subscriptions that outlive the list give
// up nothing. Under AddressSanitizer this ran on freed memory before.
TEST(Listeners, AListThatGoesWhileItTellsTellsNoOneMoreAndOutlivesItsSubscriptions) {
  auto listeners = std::make_unique<Told>();
  std::vector<std::string> heard;
  auto going = listeners->Listen([&](int n) {
    heard.push_back("going " + std::to_string(n));
    listeners.reset();
  });
  auto after = listeners->Listen([&](int n) { heard.push_back("after " + std::to_string(n)); });
  listeners->Tell(1);
  EXPECT_EQ(listeners, nullptr);
  EXPECT_EQ(heard, std::vector<std::string>{"going 1"});
}

}  // namespace
