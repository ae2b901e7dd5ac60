// The state pictures of a dialog whose buttons all draw from its whole-window pictures: normal,
// hovered and pressed, the pressed one standing also for disabled.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "ui/controls/skin_image_set.hpp"

namespace ui {

using DialogPictureFiles = std::array<const char*, 3>;  // normal, hovered, pressed

// Loads them into `pictures`; the path of the first that is missing or cannot be read.
std::optional<std::filesystem::path> LoadDialogStatePictures(const std::filesystem::path& skinsDir,
                                                             const DialogPictureFiles& files,
                                                             SkinImageSet& pictures);

}  // namespace ui
