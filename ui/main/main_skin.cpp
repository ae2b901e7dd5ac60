#include "ui/main/main_skin.hpp"

namespace ui {

MainSkin MainSkin::Load(const app::ProgramPaths& paths) {
  MainSkin skin;
  skin.file = paths.mainSkin;
  skin.pictures = LoadSkinImageSet(paths.skinsDir, "main_normal.jpg", "main_over.jpg",
                                   "main_down.jpg", "main_disable.jpg");
  skin.checked = skin.pictures.disabled;
  skin.arrow = &KeptSkinPicture(paths.SkinImage("Arrow.jpg"));
  return skin;
}

ButtonPictures MainSkin::ButtonLook() const {
  ButtonPictures look = pictures.With(checked);
  look.disabled = pictures.normal;
  return look;
}

}  // namespace ui
