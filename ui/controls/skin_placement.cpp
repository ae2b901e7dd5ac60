/*
 * Copies rects from a skin layout file onto Qt widgets and hands the rect back, so that a caller
 * can use its numbers without a second read. Nothing is kept between calls. PlaceArrow goes
 * through PlaceControl for the geometry and then reads a second rect for the place inside the
 * arrow picture.
 */
#include "ui/controls/skin_placement.hpp"

namespace ui {
namespace {

QRect ToQRect(const app::SkinRect& r) {
  return QRect(r.x, r.y, r.w, r.h);
}

}  // namespace

app::SkinRect PlaceSkinned(CPngButton& button, const std::filesystem::path& file,
                           std::string_view section, std::string_view key,
                           const ButtonPictures& pictures) {
  const app::SkinRect rect = app::ReadSkinRect(file, section, key);
  button.setGeometry(ToQRect(rect));
  button.SetSkinImages(rect.x, rect.y, pictures, true);
  // Works one way: a rect in use leaves the button's enabled state as it was.
  if (rect.Unused()) button.setEnabled(false);
  return rect;
}

app::SkinRect PlaceControl(QWidget& control, const std::filesystem::path& file,
                           std::string_view section, std::string_view key) {
  const app::SkinRect rect = app::ReadSkinRect(file, section, key);
  control.setGeometry(ToQRect(rect));
  return rect;
}

app::SkinRect PlaceAt(QWidget& control, const std::filesystem::path& file, std::string_view section,
                      std::string_view key) {
  const app::SkinRect rect = app::ReadSkinRect(file, section, key);
  control.move(rect.x, rect.y);
  control.update();
  return rect;
}

app::SkinRect PlaceArrow(CPngButton& button, const std::filesystem::path& file, app::ArrowSide side,
                         bool flipped, int state, const QPixmap* arrowPicture) {
  PlaceControl(button, file, app::kSkinButtons, app::ArrowRectKey(side));
  const app::SkinRect origin =
      app::ReadSkinRect(file, app::kSkinArrowOrigins, app::ArrowOriginKey(side, flipped, state));
  // Only x and y of the origin count here; the button's size comes from the first rect.
  button.SetSkinImages(origin.x, origin.y, ButtonPictures::AllOf(arrowPicture), true);
  return origin;
}

}  // namespace ui
