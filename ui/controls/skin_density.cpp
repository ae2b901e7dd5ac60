/*
 * Chooses which set of skin pictures to use and builds the matching file names. A density fixed by
 * SetSkinPictureDensity wins over the one derived from the application's pixel ratio.
 */
#include "ui/controls/skin_density.hpp"

#include <QGuiApplication>

namespace ui {
namespace {

int chosenDensity = 0;  // 0: follow the screens

}  // namespace

int SkinDensityFor(qreal devicePixelRatio) {
  return devicePixelRatio > 1.0 ? kHighDensity : kOrdinaryDensity;
}

std::filesystem::path DensityFile(const std::filesystem::path& file, int density) {
  if (density == kOrdinaryDensity) return file;
  std::filesystem::path named = file;
  named.replace_filename(file.stem().string() + "@" + std::to_string(density) + "x" +
                         file.extension().string());
  return named;
}

int SkinPictureDensity() {
  if (chosenDensity != 0) return chosenDensity;
  // Without an application object the ratio counts as 1, which selects the ordinary pictures.
  return SkinDensityFor(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

void SetSkinPictureDensity(int density) {
  chosenDensity = density;
}

}  // namespace ui
