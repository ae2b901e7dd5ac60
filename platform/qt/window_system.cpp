/*
 * Derives from Qt's platform name whether windows can be cut and placed: names starting with
 * "wayland", so "wayland-egl" too, give false for both, others true. An override in inForce comes
 * before the running platform.
 */
#include "platform/qt/window_system.hpp"

#include <QGuiApplication>

namespace platform {
namespace {

// Set and read on the user-interface thread only.
const WindowSystem* inForce = nullptr;

}  // namespace

WindowSystem WindowSystemOf(const QString& platformName) {
  const bool wayland = platformName.startsWith(QLatin1String("wayland"));
  return WindowSystem{.masksCutWindows = !wayland, .windowsGoWhereAsked = !wayland};
}

WindowSystem CurrentWindowSystem() {
  return inForce ? *inForce : WindowSystemOf(QGuiApplication::platformName());
}

ScopedWindowSystem::ScopedWindowSystem(WindowSystem system) : previous_(inForce), system_(system) {
  // Points into this object, so nested scopes must end in reverse order.
  inForce = &system_;
}

ScopedWindowSystem::~ScopedWindowSystem() {
  inForce = previous_;
}

}  // namespace platform
