// Skin pictures and the window shapes made from them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <filesystem>
#include <optional>

namespace ui {

// A picture in any format Qt reads (JPEG, BMP, PNG, ...). A file that is missing or cannot be
// decoded gives an empty (null) picture; what that means is the caller's business.
QPixmap LoadSkinPicture(const std::filesystem::path& file);
// The same decoded as an image, on any thread.
QImage ReadSkinImage(const std::filesystem::path& file);

// Rows of runs per batch when a mask is turned into a region.
inline constexpr int kMaskRegionBatch = 2000;

// The window shape a mask picture describes: pure white (255, 255, 255) is transparent, every
// other pixel belongs to the window. None when the picture is empty or wholly white.
std::optional<QRegion> RegionFromMask(const QImage& mask);

}  // namespace ui
