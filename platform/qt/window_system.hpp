// What the window system does with the program's windows. On X11 a window's mask cuts its shape
// and a window opens where the program puts it. A Wayland compositor does neither: a surface is
// cut only by its own transparent pixels, and the compositor alone places top-level windows (a
// dialog goes where the desktop puts windows of its parent).
#pragma once

#include <QString>

namespace platform {

struct WindowSystem {
  bool masksCutWindows = true;
  bool windowsGoWhereAsked = true;
};

// The window system behind a Qt platform plugin, by the plugin's name ("xcb", "wayland",
// "wayland-egl", "offscreen").
WindowSystem WindowSystemOf(const QString& platformName);

// The window system of this run: the running platform's, unless a test put another in force.
WindowSystem CurrentWindowSystem();

// Puts a window system in force for its lifetime (tests on Qt's offscreen platform).
class ScopedWindowSystem {
 public:
  explicit ScopedWindowSystem(WindowSystem system);
  ~ScopedWindowSystem();
  ScopedWindowSystem(const ScopedWindowSystem&) = delete;
  ScopedWindowSystem& operator=(const ScopedWindowSystem&) = delete;

 private:
  const WindowSystem* previous_;
  WindowSystem system_;
};

}  // namespace platform
