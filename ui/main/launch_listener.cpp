#include "ui/main/launch_listener.hpp"

#include "app/shell/instance_rule.hpp"

namespace ui {

LaunchListener::LaunchListener(platform::WindowMessages& messages)
    : listener_(platform::InstanceListener::Listen(app::kInstanceName)) {
  if (!listener_) return;
  launches_ = std::make_unique<QSocketNotifier>(listener_->Fd(), QSocketNotifier::Read);
  QObject::connect(launches_.get(), &QSocketNotifier::activated, &messages, [this, &messages] {
    // Answered at once and handled afterwards: a launch never waits on what its message leads
    // to (a question, the exit).
    listener_->Serve([&messages](const platform::InstanceRequest& request) {
      messages.Post(request.message, static_cast<platform::WParam>(request.wParam), request.lParam);
      return int64_t{1};
    });
  });
}

void LaunchListener::Stop() {
  // The notifier goes first because it watches the listener's descriptor.
  launches_.reset();
  listener_.reset();
}

}  // namespace ui
