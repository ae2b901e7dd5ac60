/*
 * Turns a window's controls into the INI text of its layout file. LayoutFileText sorts the picture
 * names and the keyed rectangles into sections, and IniText joins comment and sections into one
 * byte array. Nothing here touches the disk; the caller writes the bytes.
 */
#include "tools/skingen/ini_writer.hpp"

#include <QStringList>

namespace skingen {
namespace {

const char kLineEnd[] = "\r\n";

void AppendLine(QByteArray& out, const QString& line) {
  // The file is 8-bit, so a character outside Latin-1 would be lost here.
  out += line.toLatin1();
  out += kLineEnd;
}

}  // namespace

QByteArray IniText(const QStringList& comment, const std::vector<IniSection>& sections) {
  QByteArray out;
  for (const QString& line : comment) AppendLine(out, QStringLiteral("; ") + line);
  for (const IniSection& section : sections) {
    // A blank line parts the sections; with no comment the first one starts at the top.
    if (!out.isEmpty()) out += kLineEnd;
    AppendLine(out, QStringLiteral("[%1]").arg(section.name));
    for (const auto& [key, value] : section.entries)
      AppendLine(out, key + QLatin1Char('=') + value);
  }
  return out;
}

QString RectValue(const QRect& r) {
  // QRect(300, 10, 92, 32) gives "300,10,92,32".
  return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QByteArray LayoutFileText(const WindowLayout& layout, const QString& background,
                          const QString& mask, const QString& link) {
  IniSection screen{QStringLiteral("SCREEN"),
                    {{QStringLiteral("Main"), background}, {QStringLiteral("Mask"), mask}}};
  if (!link.isEmpty()) screen.entries.emplace_back(QStringLiteral("Link"), link);
  IniSection buttons{QStringLiteral("BUTTONINFO"), {}};
  for (const SkinControl& c : layout.controls) {
    // A control without a key is left out of the file.
    if (!c.key.isEmpty()) buttons.entries.emplace_back(c.key, RectValue(c.rect));
  }
  std::vector<IniSection> sections{screen, buttons};
  // The match is on the exact name that MainWindowLayout sets; under another name BUTTONINFO2
  // would be missing.
  if (layout.name == QLatin1String("Main")) {
    IniSection origins{QStringLiteral("BUTTONINFO2"), {}};
    for (const ArrowOrigin& a : ArrowOrigins())
      origins.entries.emplace_back(a.key, RectValue(a.rect));
    sections.push_back(origins);
  }
  const QStringList comment{
      QStringLiteral("%1 window layout: x,y,width,height of each control in window pixels;")
          .arg(layout.name),
      QStringLiteral("1,1,... marks a control this skin does not use."),
      QStringLiteral("Written with the pictures by the skin generator; change the layout there.")};
  return IniText(comment, sections);
}

}  // namespace skingen
