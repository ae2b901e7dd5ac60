// The main window's size and its bands, shared by its layout and its pictures.
#pragma once

#include <QRect>

#include "tools/skingen/keyboard_geometry.hpp"

namespace skingen {

inline constexpr int kMainWidth = 1168;
inline constexpr int kMainHeight = 586;

KeyboardGeometry MainKeyboard();
QRect TitleBand();
QRect KeyboardDeck();
QRect LightingCard();
QRect FooterBand();

}  // namespace skingen
