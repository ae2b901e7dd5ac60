// Where the assignment dialog opens on the screen: beside the key that was clicked, on the first
// side where it fits whole, or in the middle of the screen in macro-edit mode. The dialog is
// moved, never resized. Where the desktop alone places windows (Wayland), it opens where the
// desktop puts a dialog of the main window: over it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace ui {

// Right and below, right and above, left and below, left and above the key, the first that fits;
// right and below when none does. Rectangles in screen coordinates.
QPoint PlaceBesideKey(const QRect& screen, const QRect& key, const QSize& dialog);

// The middle of the screen, halves rounded down.
QPoint CentreOnScreen(const QRect& screen, const QSize& dialog);

// Beside the key button on its screen, or with none in the middle of the main screen; none when
// there is no screen.
std::optional<QPoint> DialogPosition(const QWidget* keyButton, const QSize& dialog);

// Whether the program places its dialogs. Where the window system places windows itself, a dialog
// is left to it as the transient of the window it belongs to (Qt keeps that link, also when the
// owner's window is made anew), which desktops open over that window.
bool ProgramPlacesDialogs();

}  // namespace ui
