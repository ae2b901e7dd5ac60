#include "platform/focus/toplevel_list.hpp"

#include <algorithm>

namespace platform {

ToplevelList::Window& ToplevelList::At(Id window) {
  const auto found = std::ranges::find(windows_, window, &Window::id);
  if (found != windows_.end()) return *found;
  Window& added = windows_.emplace_back();
  added.id = window;
  return added;
}

void ToplevelList::AppId(Id window, std::string appId) {
  At(window).pendingAppId = std::move(appId);
}

void ToplevelList::Activated(Id window, bool activated) {
  At(window).pendingActivated = activated;
}

void ToplevelList::Done(Id id) {
  Window& window = At(id);
  if (window.pendingActivated && !window.activated) window.activatedAt = ++activations_;
  window.appId = window.pendingAppId;
  window.activated = window.pendingActivated;
}

void ToplevelList::Closed(Id window) {
  std::erase_if(windows_, [window](const Window& w) { return w.id == window; });
}

// A compositor activates one window at a time, but between two batches two may say so: the one
// activated last is the focused one.
const ToplevelList::Window* ToplevelList::ActiveWindow() const {
  const Window* active = nullptr;
  for (const Window& window : windows_) {
    if (window.activated && (!active || window.activatedAt > active->activatedAt)) active = &window;
  }
  return active;
}

std::optional<std::string> ToplevelList::Active() const {
  const Window* active = ActiveWindow();
  if (!active) return std::nullopt;
  return active->appId;
}

std::vector<std::string> ToplevelList::AppIds() const {
  std::vector<std::string> appIds;
  for (const Window& window : windows_) appIds.push_back(window.appId);
  return appIds;
}

std::optional<std::string> ToplevelList::TakeChange() {
  const Window* active = ActiveWindow();
  std::optional<Seen> now;
  if (active) now = Seen{active->id, active->appId};
  if (now == seen_) return std::nullopt;
  seen_ = std::move(now);
  if (!seen_) return std::nullopt;
  return seen_->appId;
}

}  // namespace platform
