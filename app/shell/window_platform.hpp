// The window platform the program asks Qt for. In a Wayland session it is Wayland itself, with X11
// (XWayland) behind it for a machine without Qt's Wayland platform: natively the skinned windows
// are drawn at the screen's own scale and moved by the compositor, while through XWayland a scaled
// screen shows them enlarged and soft. Qt would pick X11 on GNOME, for the title bars it cannot
// draw there; the program's windows draw their own frames. A QT_QPA_PLATFORM of the user's wins,
// and in an X11 session Qt chooses as always.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kWaylandFirst = "wayland;xcb";

struct SessionFacts {
  const char* qtPlatform;      // $QT_QPA_PLATFORM
  const char* waylandDisplay;  // $WAYLAND_DISPLAY
  const char* sessionType;     // $XDG_SESSION_TYPE
};

// The platform to ask for ("" for Qt's own choice).
std::string ChooseWindowPlatform(const SessionFacts& session);

// The same for this process's environment.
std::string WindowPlatform();

}  // namespace app
