// The whole-window pictures of the assignment dialog and the profile manager.
#pragma once

#include <QImage>

#include "tools/skingen/skin_layout.hpp"

namespace skingen {

enum class DialogState { kNormal, kOver, kDown, kDisable };

// One picture of a page set of the assignment dialog, at a density (see NewPicture).
QImage DrawCompositePicture(const WindowLayout& layout, PageSet set, DialogState state,
                            int density);
QImage DrawProfilePicture(const WindowLayout& layout, DialogState state, int density);
QImage DrawRulesPicture(const WindowLayout& layout, DialogState state, int density);

}  // namespace skingen
