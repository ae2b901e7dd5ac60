// The keyboard focus drawn in the skin's style: a rounded frame in the skin's orange, two pixels
// wide inside the control's edge, drawn as a path so that it stays sharp at every screen scale.
#pragma once

#include <QPainter>
#include <QRect>

namespace ui {

void DrawFocusFrame(QPainter& painter, const QRect& control);

}  // namespace ui
