/*
 * Loads a dialog's three whole-window pictures, then tests them in the order normal, hovered,
 * pressed, so that the path returned is that of the first failure; none means that all three can
 * be drawn.
 */
#include "ui/dialogs/dialog_state_pictures.hpp"

namespace ui {

std::optional<std::filesystem::path> LoadDialogStatePictures(const std::filesystem::path& skinsDir,
                                                             const DialogPictureFiles& files,
                                                             SkinImageSet& pictures) {
  pictures = LoadSkinImageSet(skinsDir, files[0], files[1], files[2], files[2]);
  const std::array<const QPixmap*, 3> loaded = {pictures.normal, pictures.hover, pictures.pressed};
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i] == nullptr || loaded[i]->isNull()) return skinsDir / files[i];
  }
  return std::nullopt;
}

}  // namespace ui
