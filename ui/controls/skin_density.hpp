// Skin pictures come in two densities: the pictures themselves, one pixel for each pixel of the
// layout, for ordinary screens, and beside each one "name@2x.ext" with twice the width and height
// for high-density screens. The windows are laid out in layout pixels whichever set they draw.
#pragma once

#include <QtGlobal>
#include <filesystem>

namespace ui {

inline constexpr int kOrdinaryDensity = 1;
inline constexpr int kHighDensity = 2;

// The set that suits a screen of the device pixel ratio: the "@2x" pictures above 1, else the
// ordinary ones. At fractional ratios (1.25, 1.5, 1.75) the finer pictures shrunk smoothly keep
// text and edges sharper than the ordinary pictures enlarged.
int SkinDensityFor(qreal devicePixelRatio);

// The file of a picture at a density: "Skins/main_normal.jpg" or "Skins/main_normal@2x.jpg".
std::filesystem::path DensityFile(const std::filesystem::path& file, int density);

// The density of the pictures the windows take from now on: the one that suits the highest
// device pixel ratio among the screens (pictures are kept for the whole run, and a window may
// move to the finer screen), unless the run has set one (user-interface thread).
int SkinPictureDensity();
// Fixes the density for the rest of the run; 0 returns to the screens' choice.
void SetSkinPictureDensity(int density);

}  // namespace ui
