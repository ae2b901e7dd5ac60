// The X server's active window, as the window manager announces it on the root window
// (_NET_ACTIVE_WINDOW), with what the window says of itself: its class (WM_CLASS) and its
// process (_NET_WM_PID). The same serves X11 programs under a Wayland compositor, whose X server
// (XWayland) is told of their activation by the compositor.
//
// It reads events only when its connection's descriptor is readable: the caller watches Fd() and
// calls TakeChange then, so nothing is polled.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ActiveWindow {
  std::string windowClass;  // WM_CLASS's second string, e.g. "XTerm"
  std::string instance;     // its first, e.g. "xterm"
  pid_t pid = 0;            // 0 when the window does not say

  bool operator==(const ActiveWindow&) const = default;
};

class X11ActiveWindow {
 public:
  // A connection of its own to the X server DISPLAY names; none without one.
  static std::unique_ptr<X11ActiveWindow> Connect();
  ~X11ActiveWindow();
  X11ActiveWindow(const X11ActiveWindow&) = delete;
  X11ActiveWindow& operator=(const X11ActiveWindow&) = delete;

  int Fd() const;
  // The active window now, read from the server.
  std::optional<ActiveWindow> Read();
  // The windows the window manager lists (_NET_CLIENT_LIST), in its order.
  std::vector<ActiveWindow> OpenWindows();
  // Handles the events that arrived: the active window when another one became active since the
  // last look (none when there is no active window, or no change).
  std::optional<ActiveWindow> TakeChange();
  // The server went away: nothing more will come.
  bool Lost() const;

 private:
  struct Connection;
  explicit X11ActiveWindow(std::unique_ptr<Connection> connection);
  ActiveWindow Describe(unsigned window);

  std::unique_ptr<Connection> connection_;
  unsigned activeWindow_ = 0;
};

// The file name of a process's program (/proc/PID/exe, else its command name); empty when the
// process is gone or not the user's.
std::string ExecutableName(pid_t pid);

}  // namespace platform
