#include "ui/main/focus_following.hpp"

#include <unistd.h>

#include <algorithm>

namespace ui {
namespace {

using Clock = model::FocusFollower::Clock;

model::FocusedApplication ApplicationOf(const platform::ActiveWindow& window) {
  return {window.windowClass, window.instance, platform::ExecutableName(window.pid)};
}

}  // namespace

FocusFollowing::FocusFollowing(const MainContext& context, std::function<bool(int)> switchTo,
                               bool watchDesktop, std::chrono::milliseconds settleTime)
    : context_(context),
      switchTo_(std::move(switchTo)),
      follower_(store::ReadFocusRules(), settleTime),
      ownName_(platform::ExecutableName(getpid())) {
  settle_.setSingleShot(true);
  settle_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&settle_, &QTimer::timeout, &context.controls.Surface(), [this] { Settle(); });
  if (watchDesktop) WatchDesktop();
}

FocusFollowing::~FocusFollowing() = default;

void FocusFollowing::ReportFocus(model::FocusedApplication app, pid_t pid) {
  if (pid == getpid() || model::GoesBy(app, ownName_)) return;
  follower_.Focused(std::move(app), Clock::now());
  ScheduleSettle();
}

std::vector<std::string> FocusFollowing::OpenApplications() {
  std::vector<std::string> names;
  if (wlroots_) {
    for (const std::string& appId : wlroots_->OpenWindows()) {
      if (!model::GoesBy({appId, {}, {}}, ownName_)) names.push_back(appId);
    }
  } else if (x11_) {
    for (const platform::ActiveWindow& window : x11_->OpenWindows()) {
      if (window.pid != getpid()) names.push_back(window.windowClass);
    }
  }
  if (follower_.Current()) names.push_back(follower_.Current()->identity);
  return names;
}

bool FocusFollowing::SetRules(store::FocusRules rules) {
  const bool stored = store::WriteFocusRules(rules);
  follower_.SetRules(std::move(rules), Clock::now());
  ScheduleSettle();
  return stored;
}

bool FocusFollowing::SetPaused(bool paused) {
  store::FocusRules rules = follower_.Rules();
  rules.paused = paused;
  return SetRules(std::move(rules));
}

// A wlroots compositor's list names every window it shows, its X11 programs' (XWayland) by their
// window class; its X server keeps naming the last X11 window active while a Wayland window has the
// focus. So the list decides which window is focused, and the X server, where there is one, tells
// more of an X11 window: its instance and its program file. Without the list the X server decides.
// Without either (a Wayland desktop of another kind) only the desktop's reports come.
void FocusFollowing::WatchDesktop() {
  wlroots_ = platform::WlrActiveToplevel::Connect();
  x11_ = platform::X11ActiveWindow::Connect();
  QObject& surface = context_.controls.Surface();
  if (wlroots_) {
    wlrootsEvents_ = std::make_unique<QSocketNotifier>(wlroots_->Fd(), QSocketNotifier::Read);
    QObject::connect(wlrootsEvents_.get(), &QSocketNotifier::activated, &surface,
                     [this] { WlrootsChanged(); });
  }
  if (x11_) {
    x11Events_ = std::make_unique<QSocketNotifier>(x11_->Fd(), QSocketNotifier::Read);
    QObject::connect(x11Events_.get(), &QSocketNotifier::activated, &surface,
                     [this] { X11Changed(); });
  }
  if (wlroots_) {
    if (std::optional<std::string> appId = wlroots_->Read()) ReportWlroots(std::move(*appId));
  } else if (x11_) {
    if (const std::optional<platform::ActiveWindow> window = x11_->Read()) ReportX11(*window);
  }
}

void FocusFollowing::WlrootsChanged() {
  if (std::optional<std::string> appId = wlroots_->TakeChange()) ReportWlroots(std::move(*appId));
  if (wlroots_->Lost()) {
    wlrootsEvents_.reset();  // the compositor is gone; its descriptor would stay readable for ever
    wlroots_.reset();
  }
}

// The X server may learn of the activation after the list: X11Changed then tells the rest.
void FocusFollowing::ReportWlroots(std::string appId) {
  if (x11_) {
    const std::optional<platform::ActiveWindow> window = x11_->Read();
    if (window && window->windowClass == appId) return ReportX11(*window);
  }
  ReportFocus({std::move(appId), {}, {}});
}

void FocusFollowing::X11Changed() {
  if (const std::optional<platform::ActiveWindow> window = x11_->TakeChange()) {
    if (!wlroots_ || wlroots_->Read() == window->windowClass) ReportX11(*window);
  }
  if (x11_->Lost()) {
    x11Events_.reset();  // the server is gone; its descriptor would stay readable for ever
    x11_.reset();
  }
}

void FocusFollowing::ReportX11(const platform::ActiveWindow& window) {
  ReportFocus(ApplicationOf(window), window.pid);
}

// A switch the profile bar could not make (a configuration dialog open, no keyboard) is tried
// again at the next activation.
void FocusFollowing::Settle() {
  const int active = context_.link.Commands().GetActiveProfile();
  const std::optional<int> profile = follower_.Due(Clock::now(), active);
  if (profile && !switchTo_(*profile)) follower_.SwitchNotMade();
  ScheduleSettle();
}

void FocusFollowing::ScheduleSettle() {
  const std::optional<Clock::time_point> deadline = follower_.Deadline();
  if (!deadline) {
    settle_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
  settle_.start(std::max(wait, std::chrono::milliseconds(0)));
}

}  // namespace ui
