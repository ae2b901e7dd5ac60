// The main window's pictures: the whole-window state pictures, the mask and the arrow picture.
#pragma once

#include <QImage>

#include "tools/skingen/skin_layout.hpp"

namespace skingen {

enum class MainPicture { kNormal, kOver, kDown, kDisable, kColour0, kColour1 };

// The window without any control: bands, deck and panel card.
QImage MainChrome(const WindowLayout& layout);
QImage DrawMainPicture(const WindowLayout& layout, MainPicture which);
// Pure white outside the window's rounded outline, black inside.
QImage DrawWindowMask(QSize size, int radius);
// The flip buttons' arrows at the origins of ArrowOrigins(), on the deck behind them.
QImage DrawArrowPicture(const WindowLayout& layout);

}  // namespace skingen
