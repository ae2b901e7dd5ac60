// Whether this launch can show windows. Without a display the window toolkit ends the process with
// an abort, so start-up asks first and says so in one line.
#pragma once

namespace app {

inline constexpr int kExitNoDesktopSession = 1;

// A display to reach ($DISPLAY or $WAYLAND_DISPLAY), or a window platform the user chose for the
// toolkit ($QT_QPA_PLATFORM, e.g. offscreen).
bool HasDesktopSession();

}  // namespace app
