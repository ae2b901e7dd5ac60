/*
 * Checks the factor that shrinks a window to fit the available area, and that a lowered Qt scale
 * is in the environment only while the start function runs.
 */
#include "ui/main/screen_fit.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, AWindowTooBigForTheAreaIsScaledByItsTighterSide) {
  const struct {
    QSize window;
    QSize available;
    std::optional<double> factor;
  } cases[] = {
      {{1165, 586}, {1400, 800}, std::nullopt},           // fits
      {{1165, 586}, {1165, 586}, std::nullopt},           // just fits
      {{1165, 586}, {1093, 614}, 1093.0 / 1165},          // 1366 x 768 at 125 %: too wide
      {{1165, 586}, {1280, 500}, 500.0 / 586},            // too high
      {{1165, 586}, {800, 300}, 300.0 / 586},             // both: the tighter
      {{0, 0}, {800, 300}, std::nullopt},                 // no picture to measure
      {{1165, 586}, {0, 0}, std::nullopt},                // no screen to measure
  };
  // Where both sides are too big the smaller ratio wins: 800 / 1165 is about 0.69 and 300 / 586
  // about 0.51, so 0.51 is expected.
  for (const auto& c : cases) {
    const std::optional<double> factor = ui::FitFactor(c.window, c.available);
    ASSERT_EQ(factor.has_value(), c.factor.has_value()) << c.available.width();
    if (factor) {
      EXPECT_DOUBLE_EQ(*factor, *c.factor);
    }
  }
}

TEST(ScreenFit, TheLowerScaleLastsForTheStartAlone) {
  qputenv("QT_SCALE_FACTOR", "1.25");
  QByteArray during;
  // The factor multiplies the scale already set: 1.25 * 0.8 is 1.0.
  ui::StartAtLowerScale(0.8, [&] { during = qgetenv("QT_SCALE_FACTOR"); });
  EXPECT_DOUBLE_EQ(during.toDouble(), 1.0);
  EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.25");
  qunsetenv("QT_SCALE_FACTOR");
  // An unset variable counts as 1, giving 0.5, and must be unset again afterwards.
  ui::StartAtLowerScale(0.5, [&] { during = qgetenv("QT_SCALE_FACTOR"); });
  EXPECT_DOUBLE_EQ(during.toDouble(), 0.5);
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
}

}  // namespace
