/*
 * Finds the main window's button pictures under fixed file names and puts together the set that
 * one button draws. Preload starts the decoding and Load afterwards asks for the places of the
 * pictures, so the five button files named in both must stay the same, or a picture is decoded
 * ahead for nothing.
 */
#include "ui/main/main_skin.hpp"

#include "app/skin_layout.hpp"

namespace ui {
namespace {

constexpr const char* kNormal = "main_normal.jpg";
constexpr const char* kHover = "main_over.jpg";
constexpr const char* kPressed = "main_down.jpg";
constexpr const char* kDisabled = "main_disable.jpg";
constexpr const char* kArrow = "Arrow.jpg";
constexpr int kProgressFrames = 10;  // jdt1.bmp … jdt10.bmp, the Apply animation

}  // namespace

MainSkin MainSkin::Load(const app::ProgramPaths& paths) {
  MainSkin skin;
  skin.file = paths.mainSkin;
  skin.pictures = {
      ComingSkinPicture(paths.SkinImage(kNormal)), ComingSkinPicture(paths.SkinImage(kHover)),
      ComingSkinPicture(paths.SkinImage(kPressed)), ComingSkinPicture(paths.SkinImage(kDisabled))};
  // The checked look shares the disabled picture, so main_disable.jpg serves both.
  skin.checked = skin.pictures.disabled;
  skin.arrow = ComingSkinPicture(paths.SkinImage(kArrow));
  return skin;
}

// Each on a thread of its own: the background and the shape, which the window asks for first,
// then the pictures of its buttons.
void MainSkin::Preload(const app::ProgramPaths& paths) {
  const std::string background = app::ReadSkinValue(paths.mainSkin, app::kSkinScreen, "Main", "");
  // Without a Mask entry the background's name is the default, so the two names are equal and no
  // separate shape is started.
  const std::string mask = app::ReadSkinValue(paths.mainSkin, app::kSkinScreen, "Mask", background);
  PreloadSkinPictures({paths.SkinImage(background)});
  if (mask != background) PreloadSkinShape(paths.SkinImage(mask));
  std::vector<std::filesystem::path> files = {paths.SkinImage(kNormal), paths.SkinImage(kHover),
                                              paths.SkinImage(kPressed), paths.SkinImage(kDisabled),
                                              paths.SkinImage(kArrow)};
  // The frames are numbered from 1, so the bound is inclusive.
  for (int f = 1; f <= kProgressFrames; ++f) {
    files.push_back(paths.SkinImage("jdt" + std::to_string(f) + ".bmp"));
  }
  PreloadSkinPictures(std::move(files));
}

ButtonPictures MainSkin::ButtonLook() const {
  ButtonPictures look = pictures.With(checked);
  // Replaced after With: a checked button draws main_disable.jpg, a disabled one main_normal.jpg.
  look.disabled = pictures.normal;
  return look;
}

}  // namespace ui
