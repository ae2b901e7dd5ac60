/*
 * Turns skin file names into pixmaps and puts them on the panel's picture controls; an id without
 * a matching control is passed over.
 */
#include "ui/main/lighting_pictures.hpp"

#include <string>

#include "ui/controls/accessible_controls.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/skin_image_set.hpp"

namespace ui {

const QPixmap& PanelPicture(const MainContext& context, std::string_view file) {
  return KeptSkinPicture(context.paths.SkinImage(file));
}

void ShowPanelPicture(const MainContext& context, int controlId, std::string_view file) {
  if (auto* picture = context.controls.ControlAs<PictureStatic>(controlId)) {
    picture->SetPicture(PanelPicture(context, file));
  }
}

void ShowPanelPicture(const MainContext& context, int controlId, std::string_view file, bool on) {
  ShowPanelPicture(context, controlId, file);
  // A picture alone tells a screen reader nothing, so the state is also set as an accessible
  // property.
  if (QWidget* picture = context.controls.Control(controlId)) SetAccessibleOn(*picture, on);
}

const QPixmap& NumberedPicture(const MainContext& context, int number) {
  // Number 3 gives "3.bmp"; the temporary string outlives the call that reads it.
  return PanelPicture(context, std::to_string(number) + ".bmp");
}

}  // namespace ui
