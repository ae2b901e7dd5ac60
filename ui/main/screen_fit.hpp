// The main window on a screen too small for it (1366 x 768 at a desktop scale of 125 %, say):
// the program lowers its own scale until the window fits the screen's available area, so that
// every control, Apply and the close button among them, can be reached. Qt reads its scale when
// the application starts, so the check runs once the application exists and, when the window
// would not fit, the application is made again at the lower scale.
#pragma once

#include <QSize>
#include <functional>
#include <optional>

#include "app/program_paths.hpp"

namespace ui {

// The factor (below 1) the scale must be multiplied with for a window of that size to fit the
// available area, both in the screen's own units; none when it fits.
std::optional<double> FitFactor(QSize window, QSize available);

// The factor for the main window on the primary screen, from the size of the skin's main picture.
std::optional<double> MainWindowFitFactor(const app::ProgramPaths& paths);

// Runs `start` (which makes the application) with the environment's QT_SCALE_FACTOR (1 when unset)
// multiplied by the factor, then puts the environment back: the programs this one starts keep
// their own scale.
void StartAtLowerScale(double factor, const std::function<void()>& start);

}  // namespace ui
