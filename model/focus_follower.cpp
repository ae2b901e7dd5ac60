/*
 * Turns focus changes into profile switches. A focus report stores the application and sets a
 * deadline; once that has passed, Due matches the application against the rules and gives a
 * profile only when it differs from the last answer and from the keyboard's active one. The caller
 * passes in the time, so nothing here reads a clock or waits.
 */
#include "model/focus_follower.hpp"

#include <algorithm>

namespace model {
namespace {

// An empty name matches nothing, not even another empty one. Only A to Z are folded; other bytes
// must be equal.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return !a.empty() && a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

const store::FocusRule* FirstRule(const store::FocusRules& rules, auto matches) {
  const auto it = std::find_if(rules.rules.begin(), rules.rules.end(), matches);
  return it == rules.rules.end() ? nullptr : &*it;
}

}  // namespace

std::optional<int> ProfileFor(const store::FocusRules& rules, const FocusedApplication& app) {
  const store::FocusRule* rule = FirstRule(rules, [&](const store::FocusRule& r) {
    return SameName(r.application, app.identity) || SameName(r.application, app.instance);
  });
  if (!rule) {
    rule = FirstRule(
        rules, [&](const store::FocusRule& r) { return SameName(r.application, app.executable); });
  }
  return rule ? std::optional<int>(rule->profile) : rules.noMatch;
}

bool GoesBy(const FocusedApplication& app, std::string_view name) {
  return SameName(name, app.identity) || SameName(name, app.instance) ||
         SameName(name, app.executable);
}

FocusFollower::FocusFollower(store::FocusRules rules, std::chrono::milliseconds settleTime)
    : rules_(std::move(rules)), settleTime_(settleTime) {}

void FocusFollower::SetRules(store::FocusRules rules, Clock::time_point now) {
  rules_ = std::move(rules);
  lastTarget_.reset();
  deadline_.reset();
  if (current_) Focused(*current_, now);
}

std::optional<FocusFollower::Clock::time_point> FocusFollower::Focused(FocusedApplication app,
                                                                       Clock::time_point now) {
  // Stored even while paused, so that SetRules has an application to look at on resuming.
  current_ = std::move(app);
  if (rules_.paused) {
    deadline_.reset();
    return std::nullopt;
  }
  // Each report replaces the deadline: with 250 ms, focuses at 0 and 100 leave only the one due at
  // 350.
  deadline_ = now + settleTime_;
  return deadline_;
}

std::optional<int> FocusFollower::Due(Clock::time_point now, int activeProfile) {
  if (!deadline_ || now < *deadline_ || !current_) return std::nullopt;
  deadline_.reset();
  const std::optional<int> target = ProfileFor(rules_, *current_);
  const bool changed = lastTarget_ != target;
  // Kept even when no switch results: if 2 was the last answer and the user then picks 0, another
  // window calling for 2 leaves 0 alone.
  lastTarget_ = target;
  if (!changed || !target || *target == activeProfile) return std::nullopt;
  return target;
}

}  // namespace model
