// Writes the INI text of the skin files: 8-bit text with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "tools/skingen/skin_layout.hpp"

namespace skingen {

struct IniSection {
  QString name;
  std::vector<std::pair<QString, QString>> entries;
};

// Comment lines first (written with "; "), then each section.
QByteArray IniText(const QStringList& comment, const std::vector<IniSection>& sections);

QString RectValue(const QRect& r);  // "x,y,w,h"

// The layout file of a window: SCREEN (background, mask and, for the main window, the link),
// BUTTONINFO with every keyed control and, for the main window, BUTTONINFO2.
QByteArray LayoutFileText(const WindowLayout& layout, const QString& background,
                          const QString& mask, const QString& link);

}  // namespace skingen
