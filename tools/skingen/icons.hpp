// The notification-area icons and the application icon.
#pragma once

#include <QImage>

namespace skingen {

enum class TrayIcon { kNoKeyboard = 128, kKeyboardPresent = 141, kSpecial = 142 };

QImage DrawTrayIcon(TrayIcon which, int size);
QImage DrawApplicationIcon(int size);

}  // namespace skingen
