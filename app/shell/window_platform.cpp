/*
 * Picks the platform string for Qt; the decision takes its values as arguments, apart from the
 * environment, so it can be run with any session.
 */
#include "app/shell/window_platform.hpp"

#include <cstdlib>
#include <string_view>

namespace app {
namespace {

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string ChooseWindowPlatform(const SessionFacts& session) {
  if (IsSet(session.qtPlatform)) return "";
  // Either sign is enough. The null test must precede the string_view, which cannot be built from
  // null.
  const bool wayland =
      IsSet(session.waylandDisplay) ||
      (IsSet(session.sessionType) && std::string_view(session.sessionType) == "wayland");
  return wayland ? kWaylandFirst : "";
}

std::string WindowPlatform() {
  return ChooseWindowPlatform({.qtPlatform = std::getenv("QT_QPA_PLATFORM"),
                               .waylandDisplay = std::getenv("WAYLAND_DISPLAY"),
                               .sessionType = std::getenv("XDG_SESSION_TYPE")});
}

}  // namespace app
