/*
 * Checks by plain geometry, without any window, where a dialog lands beside a key or in the middle
 * of a screen.
 */
#include "ui/dialogs/dialog_placement.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(DialogPlacementTest, TheDialogTakesTheFirstSideOfTheKeyWhereItFitsWhole) {
  const QRect screen(0, 0, 1000, 800);
  const QSize dialog(400, 300);
  // In the last case right and below would end at 1100 and 840, left and above would start at -100
  // and -20, so no side fits.
  const struct {
    const char* what;
    QRect key;
    QPoint at;
  } cases[] = {
      {"right and below", QRect(100, 100, 40, 40), QPoint(140, 140)},
      {"exactly fits right and below", QRect(560, 460, 40, 40), QPoint(600, 500)},
      {"right and above, near the bottom", QRect(100, 700, 40, 40), QPoint(140, 400)},
      {"left and below, near the right edge", QRect(900, 100, 40, 40), QPoint(500, 140)},
      {"left and above, in the bottom right corner", QRect(900, 700, 40, 40), QPoint(500, 400)},
      {"nowhere: right and below anyway", QRect(300, 280, 400, 260), QPoint(700, 540)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceBesideKey(screen, c.key, dialog), c.at);
  }
}

TEST(DialogPlacementTest, ASecondScreenCountsFromItsOwnCorner) {
  const QRect screen(1920, 0, 1000, 800);
  EXPECT_EQ(PlaceBesideKey(screen, QRect(2820, 100, 40, 40), QSize(400, 300)), QPoint(2420, 140));
  // The spare 599 by 499 halves to 299.5 by 249.5, and both are rounded down.
  EXPECT_EQ(CentreOnScreen(screen, QSize(401, 301)), QPoint(1920 + 299, 249));
}

}  // namespace
}  // namespace ui
