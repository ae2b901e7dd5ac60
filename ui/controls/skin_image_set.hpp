// The pictures of the skinned windows. Each picture is decoded once per run, the first time a
// window asks for it or ahead of time when the program knows it will be asked for, and kept until
// the program ends, so every button of every opening of a window draws from the same picture. A
// missing or unreadable file gives an empty picture: the controls that show that state show
// nothing of it, and the window carries on. Files are named by their ordinary picture; what is
// decoded is the picture at SkinPictureDensity() (skin_density.hpp).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/controls/png_button.hpp"

namespace ui {

// The picture of a file, decoded once per run (user-interface thread). The reference stays valid
// for the life of the process.
const QPixmap& KeptSkinPicture(const std::filesystem::path& file);

// The shape of the window a mask file describes (RegionFromMask, skin_picture.hpp), worked out
// once per run (user-interface thread); none when the file is missing, unreadable or wholly
// transparent. The mask itself is never kept. The reference stays valid for the life of the
// process.
const std::optional<QRegion>& KeptSkinShape(const std::filesystem::path& mask);

// The place of a file's picture, which stays valid for the life of the process; the picture may
// still be decoding and fills the place when CompleteSkinPictures runs. For the pictures a window
// only draws once shown: it keeps making itself while they decode.
const QPixmap* ComingSkinPicture(const std::filesystem::path& file);
// Puts every picture still decoding in its place, waiting for what is left (user-interface
// thread). A window that took coming pictures calls it before it is first drawn.
void CompleteSkinPictures();

// Starts decoding the files on a thread of their own, so that the windows that ask for them
// later find them ready (or wait only for what is left). The application object must exist.
void PreloadSkinPictures(std::vector<std::filesystem::path> files);
// Starts working out the shape a mask file describes on a thread of its own, for the window
// that will ask for it with KeptSkinShape.
void PreloadSkinShape(const std::filesystem::path& mask);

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
