// Skin pictures and the window shapes made from them.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <filesystem>
#include <optional>

#include "ui/controls/skin_density.hpp"

namespace ui {

// A picture in any format Qt reads (JPEG, BMP, PNG, ...) at a density (see skin_density.hpp): the
// density's own file, with its pixel ratio set so that it covers the layout pixels the ordinary
// picture covers, or the ordinary file where the skin has none for the density. A file that is
// missing or cannot be decoded gives an empty (null) picture; what that means is the caller's
// business.
QPixmap LoadSkinPicture(const std::filesystem::path& file, int density = kOrdinaryDensity);
// Where a decoded picture's pixels live: the heap, or memory kept for the whole run (see
// kept_pixel_memory.hpp), for pictures that are never released.
enum class PixelHome { Heap, KeptForTheRun };

// The same decoded as an image, on any thread.
QImage ReadSkinImage(const std::filesystem::path& file, int density = kOrdinaryDensity,
                     PixelHome home = PixelHome::Heap);

// Draws the part of a picture that starts at `source` (in layout pixels) into `target`, at any
// density of picture and screen.
void DrawSkinPart(QPainter& painter, const QRect& target, const QPixmap& picture,
                  const QPoint& source);

// Rows of runs per batch when a mask is turned into a region.
inline constexpr int kMaskRegionBatch = 2000;

// The window shape a mask picture describes, in layout pixels: pure white (255, 255, 255) is
// transparent, every other pixel belongs to the window; a layout pixel of a finer mask belongs to
// the window when any of its pixels does. None when the picture is empty or wholly white. Any
// format; an indexed one (a one-bit mask) is read as it is, without a full-colour copy.
std::optional<QRegion> RegionFromMask(const QImage& mask);

}  // namespace ui
