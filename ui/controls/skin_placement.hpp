// Putting a window's controls where its skin layout file says (section "BUTTONINFO" unless told
// otherwise). Each call returns the rect it read.
#pragma once

#include <QWidget>
#include <filesystem>
#include <string_view>

#include "app/skin_layout.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {

// Moves and sizes the button to its rect, then gives it its pictures with the rect's (x, y) as
// the origin inside them. A rect at x = 1, y = 1 (this skin does not use the button, or the key is
// missing) also disables it.
app::SkinRect PlaceSkinned(CPngButton& button, const std::filesystem::path& file,
                           std::string_view section, std::string_view key,
                           const ButtonPictures& pictures);

// Moves and sizes any control to its rect: fields, lists, combo boxes, labels.
app::SkinRect PlaceControl(QWidget& control, const std::filesystem::path& file,
                           std::string_view section, std::string_view key);

// Moves the control to the rect's (x, y), keeping its size.
app::SkinRect PlaceAt(QWidget& control, const std::filesystem::path& file, std::string_view section,
                      std::string_view key);

// A flip button of the main window: its rect is "LEFT_ARROW" or "RIGHT_ARROW", and its look, in
// all five states, the part of the arrow picture at the origin "BUTTONINFO2" gives for the side,
// the arrow's direction (up while the key area is flipped) and the state (0 or 1). Returns the
// origin read.
app::SkinRect PlaceArrow(CPngButton& button, const std::filesystem::path& file, app::ArrowSide side,
                         bool flipped, int state, const QPixmap* arrowPicture);

}  // namespace ui
