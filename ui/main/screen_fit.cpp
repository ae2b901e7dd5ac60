/*
 * Works out how far the main window must shrink to fit the screen, and runs a start function with
 * the Qt scale lowered by that factor.
 */
#include "ui/main/screen_fit.hpp"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <algorithm>

#include "app/skin_layout.hpp"

namespace ui {

std::optional<double> FitFactor(QSize window, QSize available) {
  if (window.isEmpty() || available.isEmpty()) return std::nullopt;
  const double across = static_cast<double>(available.width()) / window.width();
  const double down = static_cast<double>(available.height()) / window.height();
  // The tighter direction decides. A 1000 x 800 window in 800 x 720 gives 0.8 and 0.9, so 0.8 is
  // returned.
  const double factor = std::min(across, down);
  if (factor >= 1) return std::nullopt;
  return factor;
}

std::optional<double> MainWindowFitFactor(const app::ProgramPaths& paths) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const std::string picture =
      app::ReadSkinValue(paths.mainSkin, app::kSkinScreen, "Main", "main_normal.jpg");
  // A picture that cannot be read gives an invalid size, which FitFactor answers with no factor.
  const QSize window =
      QImageReader(QString::fromStdString(paths.SkinImage(picture).string())).size();
  return FitFactor(window, screen->availableGeometry().size());
}

void StartAtLowerScale(double factor, const std::function<void()>& start) {
  const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
  const QByteArray before = qgetenv("QT_SCALE_FACTOR");
  bool read = false;
  double scale = before.toDouble(&read);
  if (!read || scale <= 0) scale = 1;
  // An earlier scale of 1.25 with a factor of 0.8 is written as 1.0000.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale * factor, 'f', 4));
  start();
  if (wasSet) {
    qputenv("QT_SCALE_FACTOR", before);
  } else {
    qunsetenv("QT_SCALE_FACTOR");
  }
}

}  // namespace ui
