#include "ui/main/focus_following.hpp"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>

namespace ui {
namespace {

using Clock = model::FocusFollower::Clock;

model::FocusedApplication ApplicationOf(const platform::ActiveWindow& window) {
  return {window.windowClass, window.instance, platform::ExecutableName(window.pid)};
}

// A compositor names no process, so the program's own windows are known by the app_id Qt gives
// them: the desktop file's name when set, else the program file's name.
bool IsOwnAppId(const std::string& appId) {
  const QString id = QString::fromStdString(appId);
  const QString desktopFile = QGuiApplication::desktopFileName();
  if (!desktopFile.isEmpty()) return id == desktopFile;
  return id == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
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
  if (watchDesktop && !WatchWlroots()) WatchX11();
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
      if (!IsOwnAppId(appId)) names.push_back(appId);
    }
  }
  if (x11_) {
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

// A wlroots compositor lists its X11 programs' windows too, so the X server is not watched then.
bool FocusFollowing::WatchWlroots() {
  wlroots_ = platform::WlrActiveToplevel::Connect();
  if (!wlroots_) return false;
  desktopEvents_ = std::make_unique<QSocketNotifier>(wlroots_->Fd(), QSocketNotifier::Read);
  QObject::connect(desktopEvents_.get(), &QSocketNotifier::activated,
                   &context_.controls.Surface(), [this] { WlrootsChanged(); });
  if (std::optional<std::string> appId = wlroots_->Read()) ReportWlroots(std::move(*appId));
  return true;
}

void FocusFollowing::WlrootsChanged() {
  if (std::optional<std::string> appId = wlroots_->TakeChange()) ReportWlroots(std::move(*appId));
  if (wlroots_->Lost()) {
    desktopEvents_.reset();  // the compositor is gone; its descriptor would stay readable for ever
    wlroots_.reset();
  }
}

void FocusFollowing::ReportWlroots(std::string appId) {
  if (!IsOwnAppId(appId)) ReportFocus({std::move(appId), {}, {}});
}

// Without an X server (a Wayland desktop without XWayland) only the desktop's reports come.
void FocusFollowing::WatchX11() {
  x11_ = platform::X11ActiveWindow::Connect();
  if (!x11_) return;
  desktopEvents_ = std::make_unique<QSocketNotifier>(x11_->Fd(), QSocketNotifier::Read);
  QObject::connect(desktopEvents_.get(), &QSocketNotifier::activated,
                   &context_.controls.Surface(), [this] { X11Changed(); });
  if (const std::optional<platform::ActiveWindow> window = x11_->Read()) {
    ReportFocus(ApplicationOf(*window), window->pid);
  }
}

void FocusFollowing::X11Changed() {
  if (const std::optional<platform::ActiveWindow> window = x11_->TakeChange()) {
    ReportFocus(ApplicationOf(*window), window->pid);
  }
  if (x11_->Lost()) {
    desktopEvents_.reset();  // the server is gone; its descriptor would stay readable for ever
    x11_.reset();
  }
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
