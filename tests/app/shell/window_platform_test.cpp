/*
 * Checks which window platform ChooseWindowPlatform picks from three facts about the session,
 * using a table that pairs each set of facts with the expected string. An empty expected string
 * means that nothing is chosen, as when the user named a Qt platform or the session shows no sign
 * of Wayland.
 */
#include "app/shell/window_platform.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlatform, WaylandSessionsGetWaylandFirstUnlessTheUserChoseAPlatform) {
  struct Case {
    app::SessionFacts session;
    std::string platform;
  };
  const Case cases[] = {
      {{.qtPlatform = nullptr, .waylandDisplay = "wayland-0", .sessionType = "wayland"},
       app::kWaylandFirst},
      {{.qtPlatform = nullptr, .waylandDisplay = "wayland-1", .sessionType = nullptr},
       app::kWaylandFirst},
      // libwayland finds the session's display by its default name.
      {{.qtPlatform = "", .waylandDisplay = "", .sessionType = "wayland"}, app::kWaylandFirst},
      {{.qtPlatform = "xcb", .waylandDisplay = "wayland-0", .sessionType = "wayland"}, ""},
      {{.qtPlatform = "offscreen", .waylandDisplay = nullptr, .sessionType = nullptr}, ""},
      {{.qtPlatform = nullptr, .waylandDisplay = nullptr, .sessionType = "x11"}, ""},
      {{.qtPlatform = nullptr, .waylandDisplay = nullptr, .sessionType = nullptr}, ""},
  };
  for (const Case& c : cases) {
    // A null char pointer must not be streamed, so the failure message shows a dash in its place.
    EXPECT_EQ(app::ChooseWindowPlatform(c.session), c.platform)
        << (c.session.waylandDisplay ? c.session.waylandDisplay : "-") << " "
        << (c.session.sessionType ? c.session.sessionType : "-");
  }
}

}  // namespace
