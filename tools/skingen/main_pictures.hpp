// The main window's pictures: the whole-window state pictures, the mask and the arrow picture.
#pragma once

#include <QImage>

#include "tools/skingen/skin_layout.hpp"

namespace skingen {

enum class MainPicture { kNormal, kOver, kDown, kDisable, kColour0, kColour1 };

// Every picture is drawn at a density (see NewPicture).

// The window without any control: bands, deck and panel card.
QImage MainChrome(const WindowLayout& layout, int density);
QImage DrawMainPicture(const WindowLayout& layout, MainPicture which, int density);
// Pure white outside the window's rounded outline, black inside, one bit a pixel.
QImage DrawWindowMask(QSize size, int radius, int density);
// The flip buttons' arrows at the origins of ArrowOrigins(), on the deck behind them.
QImage DrawArrowPicture(const WindowLayout& layout, int density);

}  // namespace skingen
