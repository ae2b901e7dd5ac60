/*
 * Computes the dialog's top-left corner from plain rectangles; DialogPosition gets those from the
 * key button or the main screen and picks the rule. Callers ask ProgramPlacesDialogs to learn
 * whether a computed position will be honoured.
 */
#include "ui/dialogs/dialog_placement.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/window_system.hpp"

namespace ui {

// On a 1920 by 1080 screen at the origin, with a 50 by 50 key at (1800, 100) and an 800 by 600
// dialog, the right has only 70 pixels left, the left has 1800 and below has 930, so the result is
// (1000, 150).
QPoint PlaceBesideKey(const QRect& screen, const QRect& key, const QSize& dialog) {
  // Measured from the screen's corner, with the key's right and bottom edges just outside it.
  const int left = key.x() - screen.x();
  const int top = key.y() - screen.y();
  const int right = left + key.width();
  const int bottom = top + key.height();
  const int w = dialog.width();
  const int h = dialog.height();
  // An exact fit counts as fitting.
  const bool fitsRight = screen.width() - right >= w;
  const bool fitsLeft = left >= w;
  const bool fitsBelow = screen.height() - bottom >= h;
  const bool fitsAbove = top >= h;
  const QPoint origin = screen.topLeft();
  if (fitsRight && fitsBelow) return origin + QPoint(right, bottom);
  if (fitsRight && fitsAbove) return origin + QPoint(right, top - h);
  if (fitsLeft && fitsBelow) return origin + QPoint(left - w, bottom);
  if (fitsLeft && fitsAbove) return origin + QPoint(left - w, top - h);
  return origin + QPoint(right, bottom);
}

// A dialog larger than the screen gets a negative offset and extends past both sides.
QPoint CentreOnScreen(const QRect& screen, const QSize& dialog) {
  return screen.topLeft() +
         QPoint((screen.width() - dialog.width()) / 2, (screen.height() - dialog.height()) / 2);
}

std::optional<QPoint> DialogPosition(const QWidget* keyButton, const QSize& dialog) {
  const QScreen* screen = keyButton ? keyButton->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  // The whole screen, including space taken by panels or a taskbar.
  const QRect area = screen->geometry();
  if (keyButton == nullptr) return CentreOnScreen(area, dialog);
  // The button's own position is relative to its parent, so its corner is mapped to screen
  // coordinates first.
  return PlaceBesideKey(area, QRect(keyButton->mapToGlobal(QPoint(0, 0)), keyButton->size()),
                        dialog);
}

bool ProgramPlacesDialogs() {
  return platform::CurrentWindowSystem().windowsGoWhereAsked;
}

}  // namespace ui
