/*
 * Checks that, from the Qt platform name alone, the three wayland names report windows as neither
 * cut by masks nor placed where asked, while xcb and offscreen report both.
 */
#include "platform/qt/window_system.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WindowSystem, OnlyWaylandIgnoresMasksAndPositions) {
  struct Case {
    const char* platform;
    bool wayland;
  };
  for (const Case c : {Case{"xcb", false}, Case{"offscreen", false}, Case{"wayland", true},
                       Case{"wayland-egl", true}, Case{"wayland-brcm", true}}) {
    const platform::WindowSystem system = platform::WindowSystemOf(QString::fromLatin1(c.platform));
    EXPECT_EQ(system.masksCutWindows, !c.wayland) << c.platform;
    EXPECT_EQ(system.windowsGoWhereAsked, !c.wayland) << c.platform;
  }
}

}  // namespace
