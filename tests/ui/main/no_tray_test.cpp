// The main window on a desktop without a notification area: it is never hidden where nothing
// could bring it back, and a notification area that comes or goes is followed.
#include <gtest/gtest.h>

#include "app/main_messages.hpp"
#include "main_window_harness.hpp"
#include "support/qt_application.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using zelvor_test::HarnessOptions;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

// Qt counts a minimised window as visible, so both conditions are needed: a hidden window fails
// the first, one open on screen the second.
bool Minimised(const QWidget& window) {
  return window.isVisible() && window.isMinimized();
}

bool ShownNormally(const QWidget& window) {
  return window.isVisible() && !window.isMinimized();
}

// A second launch of the program: the running window hears "OPEN".
void SecondLaunch(MainWindowHarness& h) {
  // The answer 1 is checked here, but a failed ASSERT leaves only this helper; the calling test
  // goes on to its own checks.
  ASSERT_EQ(h.Window().Messages().Send(app::kMessageOpen, app::kTagOpen, 0), 1);
}

TEST(NoTray, EveryWayOfPuttingTheWindowAwayMinimisesItAndASecondLaunchBringsItBack) {
  struct Way {
    const char* name;
    std::function<void(MainWindowHarness&)> putAway;
  };
  const Way ways[] = {
      {"Alt+F4", [](MainWindowHarness& h) { h.Window().close(); }},
      {"Cancel", [](MainWindowHarness& h) { h.Window().OnCommand(ui::control::kCancel); }},
      {"OK", [](MainWindowHarness& h) { h.Window().OnCommand(ui::control::kOk); }},
  };
  for (const Way& way : ways) {
    // A window and keyboard of its own for each way, so that neither the minimised state nor a
    // recorded quit carries over to the next.
    MainWindowHarness h({.desktopHasTray = false});
    h.WaitUntilSettled();
    ASSERT_TRUE(ShownNormally(h.Window())) << way.name;
    way.putAway(h);
    EXPECT_TRUE(Minimised(h.Window())) << way.name;
    // The harness only records the window's request to quit, so putting the window away must not
    // have made one.
    EXPECT_FALSE(h.Quit()) << way.name;
    SecondLaunch(h);
    EXPECT_TRUE(ShownNormally(h.Window())) << way.name;
  }
}

TEST(NoTray, AStartThatStaysInTheTrayShowsTheWindowMinimised) {
  struct Start {
    const char* name;
    HarnessOptions options;
  };
  const Start starts[] = {
      {"/Start", {.startInTray = true, .desktopHasTray = false}},
      {"no keyboard", {.keyboardAttached = false, .desktopHasTray = false}},
  };
  for (const Start& start : starts) {
    MainWindowHarness h(start.options);
    h.WaitUntilSettled();
    EXPECT_TRUE(Minimised(h.Window())) << start.name;
  }
  // With a notification area it stays hidden there, as always.
  MainWindowHarness inTray({.startInTray = true});
  inTray.WaitUntilSettled();
  EXPECT_FALSE(inTray.Window().isVisible());
}

TEST(NoTray, UnpluggingTheKeyboardMinimisesTheWindow) {
  MainWindowHarness h({.desktopHasTray = false});
  h.WaitUntilSettled();
  h.Keyboard().Unplug();
  // The window may learn of the unplugging only through later events, so this waits for the result
  // instead of checking at once.
  EXPECT_TRUE(WaitUntil([&] { return Minimised(h.Window()); }));
}

TEST(NoTray, ANotificationAreaThatComesIsUsed) {
  MainWindowHarness h({.desktopHasTray = false});
  h.WaitUntilSettled();
  // The window started without a notification area, so close() hides it only if the change made
  // here is taken into account.
  h.Tray().SetDesktopHasTray(true);
  h.Window().close();
  EXPECT_FALSE(h.Window().isVisible());
  EXPECT_TRUE(h.Tray().Visible());
  h.Tray().Choose(ui::kCommandOpen);
  EXPECT_TRUE(ShownNormally(h.Window()));
}

TEST(NoTray, ANotificationAreaThatGoesBringsTheHiddenWindowToTheTaskbar) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  ASSERT_FALSE(h.Window().isVisible());
  // The window is checked right after this call, with no events handled in between: it must react
  // within the change itself.
  h.Tray().SetDesktopHasTray(false);
  EXPECT_TRUE(Minimised(h.Window()));
  SecondLaunch(h);
  EXPECT_TRUE(ShownNormally(h.Window()));
}

TEST(NoTray, KillStillEndsTheProgramAndNothingBringsTheWindowBack) {
  MainWindowHarness h({.desktopHasTray = false});
  h.WaitUntilSettled();
  EXPECT_EQ(h.Window().Messages().Send(app::kMessageKill, app::kTagKill, 0), 1);
  EXPECT_TRUE(h.Quit());
  EXPECT_FALSE(h.Window().isVisible());
  // The harness started without a notification area, so one has to come before it can go. Its
  // going is what brings a hidden window back in the test above; after the kill message it must
  // not.
  h.Tray().SetDesktopHasTray(true);
  h.Tray().SetDesktopHasTray(false);
  EXPECT_FALSE(h.Window().isVisible());
}

}  // namespace
