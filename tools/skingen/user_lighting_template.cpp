/*
 * Builds the factory lighting file as INI text. FactoryModes supplies the modes, each with a rule
 * that colours one light, and Lights supplies the lights with their LED number, key code and
 * horizontal position. UserLightingTemplate applies every rule to every light and writes one
 * section per mode, after a section for the current mode and one for the names. A mode's place in
 * the list is its number in both the names and the section titles, so reordering the list
 * renumbers the modes.
 */
#include "tools/skingen/user_lighting_template.hpp"

#include <QColor>
#include <functional>
#include <set>

#include "tools/skingen/ini_writer.hpp"
#include "tools/skingen/keyboard_geometry.hpp"
#include "tools/skingen/main_metrics.hpp"

namespace skingen {
namespace {

constexpr int kCurrentMode = 1;

struct LedColour {
  QColor colour;
  // Written as the last number of a light's entry, 1 or 0. Wherever a factory rule sets it, the
  // colour equals the mode's base, so change the two together.
  bool followsBase;
};

// One light of the keyboard picture: a key, Fn or the G keys' shared light.
struct Light {
  uint8_t led;
  uint16_t code;   // 0 for Fn and the G keys
  double centreX;  // 0 at the left edge of the keys, 1 at the right edge
};

// base and paint end up as the jcolor and color entries. The name has to be Latin-1 text, since it
// is converted with fromLatin1.
struct UserMode {
  const char* name;
  QColor base;
  QColor paint;
  std::function<LedColour(const Light&)> colourOf;
};

std::vector<Light> Lights() {
  const KeyboardGeometry g = MainKeyboard();
  const double left = g.LeftEdge(), width = g.RightEdge() - g.LeftEdge();
  // left and width are doubles, so the division keeps its fraction: a key centred halfway between
  // the edges gives about 0.5.
  const auto along = [&](const QRect& r) { return (r.center().x() - left) / width; };
  std::vector<Light> out;
  for (const KeyCapSpec& key : KeyCaps()) out.push_back({key.led, key.code, along(g.Cap(key))});
  out.push_back({model::kFnLed, 0, along(g.Fn())});
  out.push_back({model::kGKeyLed, 0, along(g.GKey(0))});
  return out;
}

// Code 0 is in none of the sets below, so Fn and the G keys' light take the colour that a
// set-based mode gives its remaining keys.
bool In(const std::set<uint16_t>& codes, const Light& l) {
  return codes.count(l.code) != 0;
}

const std::set<uint16_t> kTypingKeys = [] {
  std::set<uint16_t> s;
  // Both ranges include their ends; 0x01D, which lies between them, is not in the set.
  for (uint16_t c = 0x002; c <= 0x01C; ++c) s.insert(c);  // number row, Tab, top row, Enter
  for (uint16_t c = 0x01E; c <= 0x035; ++c) s.insert(c);  // home row, shifts, bottom row
  for (uint16_t c : {0x036, 0x039, 0x03A, 0x056, 0x073}) s.insert(c);
  return s;
}();
// No code is in both this set and kGamingExtras, so the order of the two tests in the Gaming rule
// does not matter.
const std::set<uint16_t> kGamingKeys = {0x011, 0x01E, 0x01F, 0x020, 0x148, 0x14B, 0x150, 0x14D};
const std::set<uint16_t> kGamingExtras = {0x002, 0x003, 0x004, 0x005, 0x006, 0x00F, 0x010,
                                          0x012, 0x013, 0x021, 0x02A, 0x01D, 0x039, 0x03A};
const std::set<uint16_t> kFunctionRow = {0x001, 0x03B, 0x03C, 0x03D, 0x03E, 0x03F, 0x040, 0x041,
                                         0x042, 0x043, 0x044, 0x057, 0x058, 0x137, 0x046, 0x045};
const std::set<uint16_t> kKeypad = {0x145, 0x135, 0x037, 0x04A, 0x047, 0x048, 0x049, 0x04E, 0x04B,
                                    0x04C, 0x04D, 0x04F, 0x050, 0x051, 0x11C, 0x052, 0x053};

// Moves each channel in a straight line from a at t = 0 to b at t = 1. Keep t within 0 to 1 so
// that the channels stay in the range fromRgbF accepts.
QColor Blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

double RowOf(const Light& l) {
  // The integer division yields the row number and must happen before the conversion to double.
  // Dividing by the last row's number then gives 0 for the first row and 1 for the last.
  return (l.led / model::kLedsPerRow) / static_cast<double>(model::kLedRows - 1);
}

std::vector<UserMode> FactoryModes() {
  // The rules that use these colours capture them by copy, because the rules are called after this
  // function has returned.
  const QColor white(255, 255, 255), black(0, 0, 0), accent(255, 130, 0), dim(36, 36, 40);
  return {
      {"All White", white, accent,
       [=](const Light&) {
         return LedColour{white, false};
       }},
      {"Rainbow", white, white,
       [](const Light& l) {
         // Hue is a circle on which 1 is the same red as 0. Stopping at 0.83 ends the right edge
         // in magenta instead of a second red.
         return LedColour{QColor::fromHsvF(l.centreX * 0.83, 1, 1), false};
       }},
      {"Gaming", QColor(0, 40, 120), QColor(255, 0, 0),
       [](const Light& l) {
         if (In(kGamingKeys, l)) return LedColour{QColor(255, 0, 0), false};
         if (In(kGamingExtras, l)) return LedColour{QColor(255, 130, 0), false};
         return LedColour{QColor(0, 40, 120), true};
       }},
      {"Typing", black, QColor(255, 220, 170),
       [](const Light& l) {
         if (In(kTypingKeys, l)) return LedColour{QColor(255, 220, 170), false};
         return LedColour{QColor(0, 0, 0), true};
       }},
      {"Warm", QColor(255, 120, 0), QColor(255, 200, 0),
       [](const Light& l) {
         // Only green changes here, from 40 in the first row to 200 in the last; halfway down it
         // is 40 + 160 * 0.5 = 120.
         return LedColour{Blend(QColor(255, 40, 0), QColor(255, 200, 0), RowOf(l)), false};
       }},
      {"Cool", QColor(0, 120, 255), QColor(0, 220, 255),
       [](const Light& l) {
         return LedColour{Blend(QColor(0, 220, 255), QColor(140, 60, 255), RowOf(l)), false};
       }},
      {"Function Row", dim, accent,
       [=](const Light& l) {
         return In(kFunctionRow, l) ? LedColour{accent, false} : LedColour{dim, true};
       }},
      {"Numeric Keypad", dim, QColor(0, 200, 255),
       [=](const Light& l) {
         return In(kKeypad, l) ? LedColour{QColor(0, 200, 255), false} : LedColour{dim, true};
       }},
      {"Off", black, white,
       [=](const Light&) {
         return LedColour{black, true};
       }},
      {"Custom", white, accent,
       [=](const Light&) {
         return LedColour{white, true};
       }},
  };
}

QString Rgb(const QColor& c) {
  return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

QByteArray UserLightingTemplate() {
  const std::vector<UserMode> modes = FactoryModes();
  const std::vector<Light> lights = Lights();
  std::vector<IniSection> sections;
  sections.push_back(
      {QStringLiteral("PRESENTMODE"), {{QStringLiteral("mode"), QString::number(kCurrentMode)}}});
  IniSection names{QStringLiteral("MODENAME"), {}};
  for (std::size_t m = 0; m < modes.size(); ++m) {
    names.entries.emplace_back(QString::number(m), QString::fromLatin1(modes[m].name));
  }
  sections.push_back(names);
  for (std::size_t m = 0; m < modes.size(); ++m) {
    IniSection mode{QStringLiteral("Mode%1").arg(m), {}};
    mode.entries.emplace_back(QStringLiteral("tool"), QStringLiteral("0"));
    mode.entries.emplace_back(QStringLiteral("jcolor"), Rgb(modes[m].base));
    mode.entries.emplace_back(QStringLiteral("color"), Rgb(modes[m].paint));
    for (const Light& l : lights) {
      const LedColour c = modes[m].colourOf(l);
      // An accent key in Function Row becomes "255,130,0,0", and a dim one "36,36,40,1".
      mode.entries.emplace_back(
          QString::number(l.led),
          Rgb(c.colour) + (c.followsBase ? QStringLiteral(",1") : QStringLiteral(",0")));
    }
    sections.push_back(mode);
  }
  return IniText({}, sections);
}

}  // namespace skingen
