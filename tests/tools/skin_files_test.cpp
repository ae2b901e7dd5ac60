// The other files delivered with the skin: the template user lighting file, the icons and the
// help folder.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "tests/tools/generated_skin.hpp"
#include "tests/tools/skin_names.hpp"

namespace skin_test {
namespace {

const GeneratedSkin& Skin() {
  return GeneratedSkin::Get();
}

// The key lights a user mode is loaded for: the 106 keys and Fn.
std::vector<int> LoadedLeds() {
  // The numbering has gaps, such as 13 and 17 to 20, so the 107 numbers are listed one by one. The
  // order carries no meaning, but it must be the same for each mode because the test joins the
  // values in this order to compare modes.
  std::vector<int> leds = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  14,  15,  16,  21, 22,
      23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39, 40,
      41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  56,  57,  58, 59,
      60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76, 80,
      81,  82,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  99, 101,
      102, 103, 104, 105, 106, 107, 108, 109, 111, 113, 116, 119, 120, 121, 123, 124, 110};
  return leds;
}

// "r,g,b" or "r,g,b,f" with every number in range.
bool ParseColour(const QString& text, int fields, std::vector<int>& out) {
  // Splitting empty text gives one part, so a missing key passed in as an empty string fails the
  // count.
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != fields) return false;
  // On failure the vector may hold only the numbers read so far; use it only after a true result.
  out.clear();
  for (const QString& part : parts) {
    bool ok = false;
    const int v = part.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 255) return false;
    out.push_back(v);
  }
  // The fourth number is a flag and has a tighter range than the colours: "255,0,0,1" passes,
  // "255,0,0,2" does not. With three fields out[3] does not exist, so the count is tested first.
  return fields == 3 || out[3] <= 1;
}

TEST(SkinFiles, TemplateLightingFileHoldsTenNamedUserModes) {
  const QByteArray bytes = Skin().Bytes(QStringLiteral("Skins/UserDengColor_3.userd"));
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(HasCrLfLineEnds(bytes));
  // The cast matters where char is signed: a byte such as 0xE9 would be negative and pass the
  // comparison with 0x80.
  for (char c : bytes)
    ASSERT_TRUE(c != 0 && static_cast<unsigned char>(c) < 0x80) << "not 8-bit ASCII text";
  const IniFile ini = IniFile::Parse(bytes);
  // The fallback of -1 lies outside 0 to 9, so a missing entry fails the range check below.
  const int current = ini.Value(QStringLiteral("PRESENTMODE"), QStringLiteral("mode"))
                          .value_or(QStringLiteral("-1"))
                          .toInt();
  EXPECT_TRUE(current >= 0 && current <= 9);
  // Equal entries collapse in a set, so a size of ten at the end proves that all ten modes differ.
  std::set<QString> names, looks;
  for (int m = 0; m < 10; ++m) {
    const QString name =
        ini.Value(QStringLiteral("MODENAME"), QString::number(m)).value_or(QString());
    // A name of "0" counts as no name, just like an absent or empty one.
    EXPECT_FALSE(name.isEmpty() || name == QLatin1String("0")) << "mode " << m << " has no name";
    names.insert(name);
    const QString section = QStringLiteral("Mode%1").arg(m);
    // An absent value becomes empty text, which is neither "0" nor "1" and so fails.
    const QString tool = ini.Value(section, QStringLiteral("tool")).value_or(QString());
    EXPECT_TRUE(tool == QLatin1String("0") || tool == QLatin1String("1")) << section.toStdString();
    std::vector<int> colour;
    for (const char* key : {"jcolor", "color"}) {
      EXPECT_TRUE(
          ParseColour(ini.Value(section, QLatin1String(key)).value_or(QString()), 3, colour))
          << section.toStdString() << " " << key;
    }
    QString look;
    for (int led : LoadedLeds()) {
      const QString value = ini.Value(section, QString::number(led)).value_or(QString());
      EXPECT_TRUE(ParseColour(value, 4, colour)) << section.toStdString() << " LED " << led;
      // Joins the texts of all the LEDs into one string for the mode. Two modes count as alike
      // only when every LED has the same text in both, so a single differing key is enough to tell
      // them apart.
      look += value + QLatin1Char(';');
    }
    looks.insert(look);
  }
  EXPECT_EQ(names.size(), 10u) << "user mode names repeat";
  EXPECT_EQ(looks.size(), 10u) << "two user modes colour the keys alike";
}

TEST(SkinFiles, TrayAndApplicationIconsLoadWithTransparency) {
  for (const char* file : {"icons/128.png", "icons/141.png", "icons/142.png", "icons/zelvor.png"}) {
    // Loaded directly and not through Picture, which looks in Skins/ and converts to RGB32, losing
    // the alpha channel tested here.
    const QImage icon(Skin().root() + QLatin1Char('/') + QLatin1String(file));
    ASSERT_FALSE(icon.isNull()) << file;
    EXPECT_EQ(icon.width(), icon.height()) << file;
    EXPECT_GE(icon.width(), 48) << file;
    EXPECT_TRUE(icon.hasAlphaChannel()) << file;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << file << ": corners are transparent";
  }
  // The three tray states look different from one another.
  const QImage none(Skin().root() + QStringLiteral("/icons/128.png"));
  const QImage present(Skin().root() + QStringLiteral("/icons/141.png"));
  const QImage special(Skin().root() + QStringLiteral("/icons/142.png"));
  EXPECT_NE(none, present);
  EXPECT_NE(present, special);
}

TEST(SkinFiles, HelpFolderHoldsThePageAndTheUpgradePlaceholder) {
  const QByteArray page = Skin().Bytes(QStringLiteral("Help/index.html"));
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
  // The ids are searched for as raw bytes, so the page must write them with double quotes exactly
  // as here; "udev" may stand anywhere in the text.
  for (const char* topic : {"id=\"remap\"", "id=\"gkeys\"", "id=\"macros\"", "id=\"lighting\"",
                            "id=\"perkey\"", "id=\"profiles\"", "id=\"backup\"", "id=\"manager\"",
                            "id=\"rate\"", "id=\"linux\"", "udev"}) {
    EXPECT_TRUE(page.contains(topic)) << topic;
  }
  // Bytes gives nothing for a file that is not there, so the emptiness check below also proves
  // that the file exists under exactly this name.
  const QByteArray placeholder = Skin().Bytes(QStringLiteral(
      "Help/Upgrade Package-V0109-QT40M17B-1-US-UK-RGB104KEY-AP-HW7Z31-20200722-8175.exe"));
  ASSERT_FALSE(placeholder.isEmpty());
  // Windows programs begin with the letters MZ. With the check for zero bytes below, this holds
  // the placeholder to being plain text despite its .exe name.
  EXPECT_FALSE(placeholder.startsWith("MZ")) << "the placeholder must not be a program";
  EXPECT_FALSE(placeholder.contains('\0'));
  EXPECT_TRUE(placeholder.contains("firmware"));
}

}  // namespace
}  // namespace skin_test
