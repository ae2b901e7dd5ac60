#include "ui/main/main_skin.hpp"

#include "app/skin_layout.hpp"

namespace ui {
namespace {

constexpr const char* kNormal = "main_normal.jpg";
constexpr const char* kHover = "main_over.jpg";
constexpr const char* kPressed = "main_down.jpg";
constexpr const char* kDisabled = "main_disable.jpg";
constexpr const char* kArrow = "Arrow.jpg";

}  // namespace

MainSkin MainSkin::Load(const app::ProgramPaths& paths) {
  MainSkin skin;
  skin.file = paths.mainSkin;
  skin.pictures = LoadSkinImageSet(paths.skinsDir, kNormal, kHover, kPressed, kDisabled);
  skin.checked = skin.pictures.disabled;
  skin.arrow = &KeptSkinPicture(paths.SkinImage(kArrow));
  return skin;
}

// In the order the window asks for them: its background and mask first.
void MainSkin::Preload(const app::ProgramPaths& paths) {
  const std::string background = app::ReadSkinValue(paths.mainSkin, app::kSkinScreen, "Main", "");
  const std::string mask = app::ReadSkinValue(paths.mainSkin, app::kSkinScreen, "Mask", background);
  PreloadSkinPictures({paths.SkinImage(background), paths.SkinImage(mask), paths.SkinImage(kNormal),
                       paths.SkinImage(kHover), paths.SkinImage(kPressed),
                       paths.SkinImage(kDisabled), paths.SkinImage(kArrow)});
}

ButtonPictures MainSkin::ButtonLook() const {
  ButtonPictures look = pictures.With(checked);
  look.disabled = pictures.normal;
  return look;
}

}  // namespace ui
