// The keyboard's active profile following the focused application. The desktop tells of each
// window activated (a wlroots compositor's activated window, else the X server's active window;
// a desktop script or extension through ReportFocus); the rules decide, once the focus has
// settled, and the switch goes through the profile bar without a question. Nothing runs between
// two activations: the desktop's connection is watched for reading and the settling is one
// single-shot timer.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/focus_follower.hpp"
#include "platform/focus/wlr_active_toplevel.hpp"
#include "platform/focus/x11_active_window.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class FocusFollowing {
 public:
  // `switchTo` makes a profile active and says whether it did. With `watchDesktop` the desktop's
  // focused window is followed: a wlroots compositor's where WAYLAND_DISPLAY names one that lists
  // its windows (its X11 programs among them, of which its X server tells more), else the X
  // server's where DISPLAY names one.
  FocusFollowing(const MainContext& context, std::function<bool(int)> switchTo, bool watchDesktop,
                 std::chrono::milliseconds settleTime = model::kFocusSettleTime);
  ~FocusFollowing();

  // A window of an application has the focus (a desktop script's report, a compositor's list or
  // the X server's). The program's own windows are left out: the user is then choosing the
  // profile by hand. A desktop script and a compositor's list know them by the program's name
  // (its Wayland app_id and X11 class).
  void ReportFocus(model::FocusedApplication app, pid_t pid = 0);

  // The rules window's and the tray's changes: stored, then followed at once.
  const store::FocusRules& Rules() const { return follower_.Rules(); }
  bool SetRules(store::FocusRules rules);
  bool Paused() const { return follower_.Rules().paused; }
  bool SetPaused(bool paused);

  // The applications whose windows are open, by the names a rule takes, for the rules window: the
  // desktop's windows and the last application a desktop script reported.
  std::vector<std::string> OpenApplications();

 private:
  void WatchDesktop();
  void WlrootsChanged();
  void ReportWlroots(std::string appId);
  void X11Changed();
  void ReportX11(const platform::ActiveWindow& window);
  void Settle();
  void ScheduleSettle();

  const MainContext& context_;
  std::function<bool(int)> switchTo_;
  model::FocusFollower follower_;
  const std::string ownName_;
  QTimer settle_;
  std::unique_ptr<platform::WlrActiveToplevel> wlroots_;
  std::unique_ptr<QSocketNotifier> wlrootsEvents_;
  std::unique_ptr<platform::X11ActiveWindow> x11_;
  std::unique_ptr<QSocketNotifier> x11Events_;
};

}  // namespace ui
