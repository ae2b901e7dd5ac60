// The main window's skin: its layout file and the pictures every button of the window draws from,
// loaded once at start-up and kept for the life of the program.
#pragma once

#include <QPixmap>
#include <filesystem>

#include "app/program_paths.hpp"
#include "ui/controls/skin_image_set.hpp"

namespace ui {

struct MainSkin {
  std::filesystem::path file;  // Skins/Main.ini
  SkinImageSet pictures;       // normal, hover, pressed, disabled
  const QPixmap* checked = nullptr;
  const QPixmap* arrow = nullptr;  // the flip buttons' picture

  // The pictures' places: they may still be decoding until CompleteSkinPictures.
  static MainSkin Load(const app::ProgramPaths& paths);
  // Starts decoding the window's pictures (its background and mask too) while the program starts.
  static void Preload(const app::ProgramPaths& paths);

  // A button's five pictures: the window's four and its checked picture; a button that is only
  // ever disabled by its skin place draws the normal picture then.
  ButtonPictures ButtonLook() const;
};

}  // namespace ui
