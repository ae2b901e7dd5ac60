/*
 * Checks which profile a set of rules gives for the focused application, and when a change of
 * focus becomes a switch. Matching is tested through ProfileFor alone. Timing is tested through
 * Follow, which replays focus and pause events on a made-up clock, so no test waits. Before each
 * event it fires the deadlines that fall due by then, passing in the profile last switched to, and
 * the cases compare the switches and their exact times.
 */
#include "model/focus_follower.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

using namespace std::chrono_literals;
using Clock = FocusFollower::Clock;

// The three names are class, instance and executable. kGame's executable differs from its class,
// so two rules can match it by different names; kOtherGame's class says only Wine, and its
// instance names the game.
const FocusedApplication kGame{"steam_app_570", "steam_app_570", "dota2"};
const FocusedApplication kOtherGame{"Wine", "eldenring.exe", "wine64-preloader"};
const FocusedApplication kTerminal{"XTerm", "xterm", "xterm"};
const FocusedApplication kBrowser{"firefox-esr", "Navigator", "firefox-esr"};

TEST(FocusRuleMatch, ClassAndInstanceHoldOverTheExecutableAndCaseDoesNotMatter) {
  // kGame matches DOTA2 by its executable and steam_app_570 by its class. The result is 1 although
  // the DOTA2 rule stands first, so the kind of name outranks the order of the rules.
  const store::FocusRules rules{.rules = {{"DOTA2", 2},          // executable only
                                          {"steam_app_570", 1},  // the class
                                          {"ELDENRING.EXE", 2},  // Wine's instance name
                                          {"xterm", 0},
                                          {"XTERM", 1}},  // a later equal never holds
                                .noMatch = std::nullopt,
                                .paused = false};
  const struct {
    FocusedApplication app;
    std::optional<int> profile;
  } cases[] = {
      {kGame, 1},
      {{"", "", "dota2"}, 2},
      {kOtherGame, 2},
      {kTerminal, 0},
      {kBrowser, std::nullopt},
      {{"", "", ""}, std::nullopt},  // nothing known: an empty rule name never matches
  };
  for (const auto& c : cases) EXPECT_EQ(ProfileFor(rules, c.app), c.profile) << c.app.identity;

  // noMatch counts only when no rule holds: the browser now gets 0 instead of nothing, and the
  // game keeps its 1.
  store::FocusRules withDefault = rules;
  withDefault.noMatch = 0;
  EXPECT_EQ(ProfileFor(withDefault, kBrowser), 0);
  EXPECT_EQ(ProfileFor(withDefault, kGame), 1);
}

// A focus sequence as the desktop reports it, with the keyboard starting on profile 0 (profile 1
// to the user), run against the follower with a timer that fires at every deadline it asks for;
// what comes out is every switch made, with the time it was made.
struct Focus {
  std::chrono::milliseconds at;
  FocusedApplication app;
};
struct Switch {
  std::chrono::milliseconds at;
  int profile;
  bool operator==(const Switch&) const = default;
};
struct Pause {
  std::chrono::milliseconds at;
  bool paused;
};

std::vector<Switch> Follow(const store::FocusRules& rules, const std::vector<Focus>& focuses,
                           const std::vector<Pause>& pauses = {}) {
  const Clock::time_point start{};
  // The expected times follow from these 250 ms: a focus that settles at 1000 ms switches at 1250
  // ms.
  FocusFollower follower(rules, 250ms);
  int active = 0;
  std::vector<Switch> made;
  std::optional<Clock::time_point> timer;
  // Each deadline runs at its own time, not at until, which keeps the recorded times exact. The
  // timer is asked for again after every Due; a follower that left a past deadline standing would
  // loop here forever.
  const auto fireUntil = [&](Clock::time_point until) {
    while (timer && *timer <= until) {
      const Clock::time_point now = *timer;
      timer.reset();
      if (const std::optional<int> profile = follower.Due(now, active)) {
        active = *profile;
        made.push_back(
            {std::chrono::duration_cast<std::chrono::milliseconds>(now - start), active});
      }
      timer = follower.Deadline();
    }
  };
  std::size_t nextPause = 0;
  for (const Focus& focus : focuses) {
    // A pause at the same time as a focus goes in before it. The timer is taken anew because
    // changed rules may start or drop a deadline.
    for (; nextPause < pauses.size() && pauses[nextPause].at <= focus.at; ++nextPause) {
      fireUntil(start + pauses[nextPause].at);
      store::FocusRules changed = follower.Rules();
      changed.paused = pauses[nextPause].paused;
      follower.SetRules(changed, start + pauses[nextPause].at);
      timer = follower.Deadline();
    }
    fireUntil(start + focus.at);
    timer = follower.Focused(focus.app, start + focus.at);
  }
  // Changes later than the last focus end up here, such as resuming at 3000 ms after a last focus
  // at 2000 ms.
  for (; nextPause < pauses.size(); ++nextPause) {
    fireUntil(start + pauses[nextPause].at);
    store::FocusRules changed = follower.Rules();
    changed.paused = pauses[nextPause].paused;
    follower.SetRules(changed, start + pauses[nextPause].at);
    timer = follower.Deadline();
  }
  // Runs out whatever is still pending, so a switch due after the last event is recorded too.
  fireUntil(Clock::time_point::max());
  return made;
}

TEST(FocusFollowing, SwitchesOnceTheFocusSettles) {
  const store::FocusRules gameOnTwo{
      .rules = {{"steam_app_570", 1}, {"wine", 2}}, .noMatch = std::nullopt, .paused = false};
  store::FocusRules backToOne = gameOnTwo;
  backToOne.noMatch = 0;
  // The follower starts on profile 0, so settling on 0 first adds no entry. In the first flicker
  // the last focus comes at 300 ms, and the one switch at 550 ms.
  const struct {
    const char* name;
    store::FocusRules rules;
    std::vector<Focus> focuses;
    std::vector<Switch> switches;
  } cases[] = {
      {"a game and back, keeping",
       gameOnTwo,
       {{0ms, kTerminal}, {1000ms, kGame}, {3000ms, kTerminal}},
       {{1250ms, 1}}},
      {"a game and back, with a profile for the rest",
       backToOne,
       {{0ms, kTerminal}, {1000ms, kGame}, {3000ms, kTerminal}},
       {{1250ms, 1}, {3250ms, 0}}},
      {"a flicker through windows switches once, for the last",
       backToOne,
       {{0ms, kGame}, {50ms, kTerminal}, {100ms, kOtherGame}, {200ms, kGame}, {300ms, kOtherGame}},
       {{550ms, 2}}},
      {"a flicker that ends where it began switches nothing",
       backToOne,
       {{0ms, kTerminal}, {500ms, kGame}, {600ms, kBrowser}, {700ms, kTerminal}},
       {}},
      {"the same application again is not switched to again",
       gameOnTwo,
       {{0ms, kGame}, {1000ms, kGame}, {2000ms, kGame}},
       {{250ms, 1}}},
      {"a window without a rule between two of one game keeps the profile",
       gameOnTwo,
       {{0ms, kGame}, {1000ms, kBrowser}, {2000ms, kGame}},
       {{250ms, 1}}},
      {"one game to another",
       gameOnTwo,
       {{0ms, kGame}, {1000ms, kOtherGame}, {2000ms, kGame}},
       {{250ms, 1}, {1250ms, 2}, {2250ms, 1}}},
      {"no rules switch nothing", store::FocusRules{}, {{0ms, kGame}, {1000ms, kOtherGame}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Follow(c.rules, c.focuses), c.switches) << c.name;
}

TEST(FocusFollowing, PausedSwitchesNothingAndResumingFollowsTheFocusedApplication) {
  // Resuming starts a new settling time: resumed at 3000 ms, the switch comes at 3250 ms. The
  // terminal has no rule and gets noMatch, 0; the Wine game gets 2.
  store::FocusRules rules{
      .rules = {{"steam_app_570", 1}, {"wine", 2}}, .noMatch = 0, .paused = false};
  // Paused after the first switch: nothing while paused; resuming takes what is focused then.
  EXPECT_EQ(Follow(rules, {{0ms, kGame}, {1000ms, kOtherGame}, {2000ms, kTerminal}},
                   {{500ms, true}, {3000ms, false}}),
            (std::vector<Switch>{{250ms, 1}, {3250ms, 0}}));
  EXPECT_EQ(Follow(rules, {{0ms, kGame}, {1000ms, kOtherGame}}, {{500ms, true}, {3000ms, false}}),
            (std::vector<Switch>{{250ms, 1}, {3250ms, 2}}));
  rules.paused = true;
  EXPECT_EQ(Follow(rules, {{0ms, kGame}, {1000ms, kOtherGame}, {2000ms, kTerminal}}),
            std::vector<Switch>{});
}

}  // namespace
}  // namespace model
