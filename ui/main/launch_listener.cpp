/*
 * Ties the instance socket to the Qt event loop: when the socket turns readable, a notifier has
 * the listener serve the request, which is sent to the window as a message and answered with its
 * result.
 */
#include "ui/main/launch_listener.hpp"

#include "app/shell/instance_rule.hpp"

namespace ui {

LaunchListener::LaunchListener(platform::WindowMessages& messages)
    : listener_(platform::InstanceListener::Listen(app::kInstanceName)) {
  if (!listener_) return;
  launches_ = std::make_unique<QSocketNotifier>(listener_->Fd(), QSocketNotifier::Read);
  QObject::connect(launches_.get(), &QSocketNotifier::activated, &messages, [this, &messages] {
    listener_->Serve([&messages](const platform::InstanceRequest& request) {
      return static_cast<int64_t>(messages.Send(
          request.message, static_cast<platform::WParam>(request.wParam), request.lParam));
    });
  });
}

void LaunchListener::Stop() {
  // The notifier goes first because it watches the listener's descriptor.
  launches_.reset();
  listener_.reset();
}

}  // namespace ui
