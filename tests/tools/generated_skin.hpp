// The skin as the generator writes it, generated once per test run into a temporary folder, and
// what the tests read from it: layout files, pictures and the other delivered files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <map>
#include <optional>

namespace skin_test {

// One INI file: section and key names matched without regard to case, as the program reads them.
class IniFile {
 public:
  static IniFile Parse(const QByteArray& text);
  std::optional<QString> Value(const QString& section, const QString& key) const;
  std::optional<QRect> Rect(const QString& section, const QString& key) const;
  const std::map<QString, QString>* Section(const QString& section) const;

 private:
  std::map<QString, std::map<QString, QString>> sections_;  // lower-case names
};

// True when every line ends in CR LF.
bool HasCrLfLineEnds(const QByteArray& text);

class GeneratedSkin {
 public:
  // The skin written by the generator into a folder kept for the whole test run; the first
  // call runs the generator. Fails the calling test when it cannot run.
  static const GeneratedSkin& Get();

  QString root() const { return root_; }
  QByteArray Bytes(const QString& relativePath) const;
  const IniFile& Layout(const QString& file) const;  // "Main.ini", "Composite.ini", "Profile.ini",
                                                     // "Rules.ini"
  const QImage& Picture(const QString& skinFile) const;  // in Skins/, null when it cannot load
  QRect RectOf(const QString& layoutFile, const QString& key) const;

 private:
  QString root_;
  std::map<QString, IniFile> layouts_;
  mutable std::map<QString, QImage> pictures_;
};

// A control shows its pictures from one pixel above and to the left of its position.
inline QRect PictureRect(const QRect& r) {
  return r.translated(-1, -1);
}
inline bool IsUnused(const QRect& r) {
  return r.x() == 1 && r.y() == 1;
}

// Largest difference of one colour channel between two same-sized regions.
int MaxDifference(const QImage& a, const QRect& ra, const QImage& b, const QRect& rb);
// Largest spread of one colour channel inside a region.
int Spread(const QImage& image, const QRect& r);

}  // namespace skin_test
