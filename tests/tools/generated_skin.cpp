/*
 * Runs the skin generator once per process and gives tests parsed layouts, raw bytes and decoded
 * pictures from its output folder. The first Get starts the generator, waits for it and parses the
 * layout files at once, while pictures are loaded and cached when first asked for. The INI reader
 * lower-cases names both when storing and when looking up, so the two sides must stay alike. Two
 * pixel measures at the end compare or judge regions of those pictures.
 */
#include "tests/tools/generated_skin.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace skin_test {
namespace {

constexpr int kGeneratorTimeoutMs = 120000;

// Qt allows one application object per process, so an existing one is used and a new one is made
// only when there is none. The arguments are static because QCoreApplication keeps referring to
// them.
QCoreApplication& Application() {
  static int argc = 1;
  static char name[] = "skin_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app =
      QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  return app ? *app : *QCoreApplication::instance();
}

// Trimming also removes the CR that splitting at LF leaves at the end of each line.
QString Trimmed(const QByteArray& bytes) {
  return QString::fromLatin1(bytes).trimmed();
}

}  // namespace

IniFile IniFile::Parse(const QByteArray& text) {
  IniFile ini;
  QString section;
  for (const QByteArray& raw : text.split('\n')) {
    const QString line = Trimmed(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).trimmed().toLower();
      // Records the section even if no key follows, so Section can tell an empty one from a
      // missing one. A repeated header adds to the same section.
      ini.sections_[section];
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Skips lines with no '=' or with nothing before it. Only the first '=' separates, so "a=b=c"
    // gives key "a" and value "b=c".
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed().toLower();
    // The first occurrence of a key is the one the program reads.
    ini.sections_[section].emplace(key, line.mid(eq + 1).trimmed());
  }
  return ini;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
  const auto* s = Section(section);
  if (s == nullptr) return std::nullopt;
  const auto it = s->find(key.toLower());
  if (it == s->end()) return std::nullopt;
  return it->second;
}

// Reads x, y, width and height: "5, 6, 30, 40" gives a 30 by 40 rectangle at (5, 6). Anything but
// four whole numbers gives no value.
std::optional<QRect> IniFile::Rect(const QString& section, const QString& key) const {
  const std::optional<QString> value = Value(section, key);
  if (!value) return std::nullopt;
  const QStringList parts = value->split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  int n[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    n[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return QRect(n[0], n[1], n[2], n[3]);
}

// The pointer leads into this object's own map, so it must not outlive the IniFile.
const std::map<QString, QString>* IniFile::Section(const QString& section) const {
  const auto it = sections_.find(section.toLower());
  return it == sections_.end() ? nullptr : &it->second;
}

// A lone CR or LF fails, and so does a last line without an ending; empty text is therefore false
// too.
bool HasCrLfLineEnds(const QByteArray& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return text.endsWith("\r\n");
}

const GeneratedSkin& GeneratedSkin::Get() {
  static const GeneratedSkin* skin = [] {
    Application();
    // Static, so the folder outlasts this function and pictures can still be loaded from it later.
    static QTemporaryDir folder;
    auto* s = new GeneratedSkin;
    s->root_ = folder.path();
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The generator is a build tool; leak reports of the libraries it uses are no concern here.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(env);
    generator.start(QStringLiteral(ZELVOR_SKINGEN), {QStringLiteral("--out"), s->root_});
    const bool finished = generator.waitForFinished(kGeneratorTimeoutMs);
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    if (!finished || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0) {
      ADD_FAILURE() << "the skin generator failed: "
                    << generator.readAllStandardError().toStdString();
    }
    // Also runs after a failure: an unreadable file parses as an empty layout, so Layout still
    // finds its entry.
    for (const char* file : {"Main.ini", "Composite.ini", "Profile.ini", "Rules.ini"}) {
      s->layouts_[QLatin1String(file)] =
          IniFile::Parse(s->Bytes(QStringLiteral("Skins/") + QLatin1String(file)));
    }
    return s;
  }();
  return *skin;
}

QByteArray GeneratedSkin::Bytes(const QString& relativePath) const {
  QFile file(root_ + QLatin1Char('/') + relativePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Throws std::out_of_range for a name that Get did not load.
const IniFile& GeneratedSkin::Layout(const QString& file) const {
  return layouts_.at(file);
}

// A failed load is cached as a null image and not tried again. References stay valid as the cache
// grows, because std::map does not move its entries.
const QImage& GeneratedSkin::Picture(const QString& skinFile) const {
  auto it = pictures_.find(skinFile);
  if (it == pictures_.end()) {
    QImage image(root_ + QStringLiteral("/Skins/") + skinFile);
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
    it = pictures_.emplace(skinFile, image).first;
  }
  return it->second;
}

// A missing or malformed entry gives the rectangle at (1, 1), which IsUnused recognises.
QRect GeneratedSkin::RectOf(const QString& layoutFile, const QString& key) const {
  return Layout(layoutFile).Rect(QStringLiteral("BUTTONINFO"), key).value_or(QRect(1, 1, 1, 1));
}

// The size comes from ra alone; rb gives only its position, so it must be at least as large.
// Pixels (10, 20, 30) and (12, 15, 30) differ by 5.
int MaxDifference(const QImage& a, const QRect& ra, const QImage& b, const QRect& rb) {
  int worst = 0;
  for (int y = 0; y < ra.height(); ++y) {
    for (int x = 0; x < ra.width(); ++x) {
      const QRgb pa = a.pixel(ra.x() + x, ra.y() + y), pb = b.pixel(rb.x() + x, rb.y() + y);
      worst = std::max({worst, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                        std::abs(qBlue(pa) - qBlue(pb))});
    }
  }
  return worst;
}

int Spread(const QImage& image, const QRect& r) {
  // The extremes start reversed so that the first pixel sets both. The region therefore needs at
  // least one pixel; an empty one would give -255.
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
      for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], c[i]), hi[i] = std::max(hi[i], c[i]);
    }
  }
  // Channels are measured apart: red from 10 to 40 and green from 100 to 105 give 30, not 95.
  return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

}  // namespace skin_test
