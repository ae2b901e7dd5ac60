// The main window by keyboard alone: Tab walks its regions in turn (the title bar with the
// profiles, the keyboard picture, the lighting panel, the bottom bar), each read top-down and left
// to right, and the arrow keys move across the keyboard picture, the profiles and the report rates
// by where their buttons lie.
#pragma once

#include <QObject>

namespace ui {

class ControlHost;

// Once the controls are made and placed; the arrow handling lives as long as `owner`.
void OrderMainFocus(ControlHost& controls, QObject& owner);

}  // namespace ui
