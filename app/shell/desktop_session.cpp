/*
 * Reads three environment variables and connects to nothing; one set but empty counts as not set.
 */
#include "app/shell/desktop_session.hpp"

#include <cstdlib>

namespace app {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDesktopSession() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

}  // namespace app
