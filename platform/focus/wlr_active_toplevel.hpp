// The focused window on a wlroots compositor (sway, Hyprland, labwc, river…), from the list of
// toplevel windows it gives task bars (the zwlr_foreign_toplevel_manager_v1 protocol): the
// activated window's app_id. The compositor does not say which process a window belongs to, so
// the executable is not known there. Its X11 programs (through XWayland) are in the same list,
// under their window class.
//
// It reads events only when its connection's descriptor is readable: the caller watches Fd() and
// calls TakeChange then, so nothing is polled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WlrActiveToplevel {
 public:
  // A connection of its own to the compositor WAYLAND_DISPLAY names; none without one, or when
  // the compositor does not list its windows.
  static std::unique_ptr<WlrActiveToplevel> Connect();
  ~WlrActiveToplevel();
  WlrActiveToplevel(const WlrActiveToplevel&) = delete;
  WlrActiveToplevel& operator=(const WlrActiveToplevel&) = delete;

  int Fd() const;
  // The activated window's app_id now; none when no window is activated.
  std::optional<std::string> Read() const;
  // The app_ids of the compositor's windows, in the order it listed them.
  std::vector<std::string> OpenWindows() const;
  // Reads the events that arrived: the activated window's app_id when another window became
  // activated since the last look (none when none is, or nothing changed).
  std::optional<std::string> TakeChange();
  // The compositor went away or stopped listing: nothing more will come.
  bool Lost() const;

  struct Connection;

 private:
  explicit WlrActiveToplevel(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
