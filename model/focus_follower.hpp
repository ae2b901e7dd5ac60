// Following the focused application: each focus change is matched against the rules, and once
// the focus has stayed put for a moment the profile it calls for is the switch to make. A focus
// that flickers through several windows within that moment switches once, for the last of them;
// a profile the keyboard has already is not switched to again.
//
// The follower only decides; the caller owns the clock and the timer: it reports each focus with
// the time, is told by when to ask again, and asks then.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "store/focus_rules.hpp"

namespace model {

// The application a focused window belongs to, as the desktop tells it.
struct FocusedApplication {
  std::string identity;    // the X11 window class or the Wayland app_id
  std::string instance;    // the X11 window's instance name; empty elsewhere
  std::string executable;  // the program file's name, where the desktop lets it be known

  bool operator==(const FocusedApplication&) const = default;
};

// The rule's profile for an application, or the rules' choice for no match (none: keep the
// profile). Names match without regard to ASCII case; a rule naming the window's class or
// instance holds over one naming only its executable, and among equals the first rule holds.
std::optional<int> ProfileFor(const store::FocusRules& rules, const FocusedApplication& app);

// Whether the application goes by `name`: its class, instance or program file, without regard to
// ASCII case.
bool GoesBy(const FocusedApplication& app, std::string_view name);

inline constexpr std::chrono::milliseconds kFocusSettleTime{250};

class FocusFollower {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FocusFollower(store::FocusRules rules,
                         std::chrono::milliseconds settleTime = kFocusSettleTime);

  // New rules (the rules window, the pause switch). The application focused now is looked at
  // afresh, as if it had just been focused: resuming follows at once.
  void SetRules(store::FocusRules rules, Clock::time_point now);
  const store::FocusRules& Rules() const { return rules_; }

  // A window of `app` has the focus since `now`. Gives the time at which to ask Due, or none when
  // nothing is to come (paused).
  std::optional<Clock::time_point> Focused(FocusedApplication app, Clock::time_point now);
  // The profile to make active now, given the keyboard's active profile: none while the focus has
  // not settled, when nothing changed since the last settled focus, or when the keyboard already
  // has it. A focus is taken at most once.
  std::optional<int> Due(Clock::time_point now, int activeProfile);
  // The switch Due gave could not be made: the next focus, even of the same application, asks
  // for it again.
  void SwitchNotMade() { lastTarget_.reset(); }
  // When a settled focus waits to be taken.
  std::optional<Clock::time_point> Deadline() const { return deadline_; }
  const std::optional<FocusedApplication>& Current() const { return current_; }

 private:
  store::FocusRules rules_;
  std::chrono::milliseconds settleTime_;
  std::optional<FocusedApplication> current_;
  std::optional<Clock::time_point> deadline_;
  // What the last settled focus called for (none: keep), once one has settled.
  std::optional<std::optional<int>> lastTarget_;
};

}  // namespace model
