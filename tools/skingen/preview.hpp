// Pictures for looking at the skin: a contact sheet of every picture, the main window with its
// control rectangles, and windows composed from the pictures as the program composes them.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <vector>

#include "tools/skingen/panel_pictures.hpp"
#include "tools/skingen/skin_layout.hpp"

namespace skingen {

using PictureMap = std::map<QString, QImage>;

QImage ContactSheet(const std::vector<NamedPicture>& pictures);
QImage MainWindowRects(const WindowLayout& main, const QImage& normal);
// Whole windows in chosen states (assignment view, lighting view, per-key mode with bank B and
// the flip set; each page of the assignment dialog; the profile manager).
std::vector<NamedPicture> Scenes(const WindowLayout& main, const WindowLayout& composite,
                                 const WindowLayout& profile, const PictureMap& pictures);

}  // namespace skingen
