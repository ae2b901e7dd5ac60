// The state pictures of the skinned windows. Each picture is loaded the first time a window asks
// for it and kept until the program ends, so every button of every opening of a window draws
// from the same picture. A missing or unreadable file gives an empty picture: the controls that
// show that state show nothing of it, and the window carries on.
#pragma once

#include <QPixmap>
#include <filesystem>
#include <string_view>

#include "ui/controls/png_button.hpp"

namespace ui {

// The picture of a file, loaded once per run (user-interface thread). The reference stays valid
// for the life of the process.
const QPixmap& KeptSkinPicture(const std::filesystem::path& file);

// A window's four state pictures, in the order normal, hover, pressed, disabled.
struct SkinImageSet {
  const QPixmap* normal = nullptr;
  const QPixmap* hover = nullptr;
  const QPixmap* pressed = nullptr;
  const QPixmap* disabled = nullptr;

  // A button's five pictures: these four and the window's picture for its checked look.
  ButtonPictures With(const QPixmap* checked) const {
    return {normal, hover, pressed, disabled, checked};
  }
};

SkinImageSet LoadSkinImageSet(const std::filesystem::path& skinsDir, std::string_view normal,
                              std::string_view hover, std::string_view pressed,
                              std::string_view disabled);

}  // namespace ui
