// A second launch of the program reaches the running window through the instance socket, as the
// same user only: its message ("OPEN", "KILL") is answered at once, then handled by the window
// as if posted to it.
#pragma once

#include <QSocketNotifier>
#include <memory>
#include <optional>

#include "platform/instance_channel.hpp"
#include "platform/qt/window_messages.hpp"

namespace ui {

class LaunchListener {
 public:
  // Listens for launches; a window that cannot listen simply hears of none.
  explicit LaunchListener(platform::WindowMessages& messages);

  // Closes and removes the socket (the exit).
  void Stop();

 private:
  std::optional<platform::InstanceListener> listener_;
  std::unique_ptr<QSocketNotifier> launches_;
};

}  // namespace ui
