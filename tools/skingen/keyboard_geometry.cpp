#include "tools/skingen/keyboard_geometry.hpp"

#include <cmath>

namespace skingen {
namespace {

// Full-size layout with the two extra keys beside the shifts: a 15-unit main block, the editing
// block and the keypad, the function row above with F1-F4 set apart as the flip zone. Enter is
// an upright key over two rows.
const std::vector<KeyCapSpec> kKeyCaps = {
    // Function row.
    {0x001, 0, "Esc", "", 0, 0, 4, 1},
    {0x03B, 1, "F1", "", 7, 0, 4, 1},
    {0x03C, 2, "F2", "", 11, 0, 4, 1},
    {0x03D, 3, "F3", "", 15, 0, 4, 1},
    {0x03E, 4, "F4", "", 19, 0, 4, 1},
    {0x03F, 5, "F5", "", 26, 0, 4, 1},
    {0x040, 6, "F6", "", 30, 0, 4, 1},
    {0x041, 7, "F7", "", 34, 0, 4, 1},
    {0x042, 8, "F8", "", 38, 0, 4, 1},
    {0x043, 9, "F9", "", 44, 0, 4, 1},
    {0x044, 10, "F10", "", 48, 0, 4, 1},
    {0x057, 11, "F11", "", 52, 0, 4, 1},
    {0x058, 12, "F12", "", 56, 0, 4, 1},
    {0x137, 14, "Prt Sc", "", 61, 0, 4, 1},
    {0x046, 15, "Scroll Lock", "", 65, 0, 4, 1},
    {0x045, 16, "Pause", "", 69, 0, 4, 1},
    // Number row.
    {0x029, 21, "`", "~", 0, 1, 4, 1},
    {0x002, 22, "1", "!", 4, 1, 4, 1},
    {0x003, 23, "2", "@", 8, 1, 4, 1},
    {0x004, 24, "3", "#", 12, 1, 4, 1},
    {0x005, 25, "4", "$", 16, 1, 4, 1},
    {0x006, 26, "5", "%", 20, 1, 4, 1},
    {0x007, 27, "6", "^", 24, 1, 4, 1},
    {0x008, 28, "7", "&", 28, 1, 4, 1},
    {0x009, 29, "8", "*", 32, 1, 4, 1},
    {0x00A, 30, "9", "(", 36, 1, 4, 1},
    {0x00B, 31, "0", ")", 40, 1, 4, 1},
    {0x00C, 32, "-", "_", 44, 1, 4, 1},
    {0x00D, 33, "=", "+", 48, 1, 4, 1},
    {0x00E, 34, "Backspace", "", 52, 1, 8, 1},
    {0x152, 35, "Ins", "", 61, 1, 4, 1},
    {0x147, 36, "Home", "", 65, 1, 4, 1},
    {0x149, 37, "Page Up", "", 69, 1, 4, 1},
    {0x145, 38, "Num Lock", "", 74, 1, 4, 1},
    {0x135, 39, "/", "", 78, 1, 4, 1},
    {0x037, 40, "*", "", 82, 1, 4, 1},
    {0x04A, 41, "-", "", 86, 1, 4, 1},
    // Top letter row.
    {0x00F, 42, "Tab", "", 0, 2, 6, 1},
    {0x010, 43, "Q", "", 6, 2, 4, 1},
    {0x011, 44, "W", "", 10, 2, 4, 1},
    {0x012, 45, "E", "", 14, 2, 4, 1},
    {0x013, 46, "R", "", 18, 2, 4, 1},
    {0x014, 47, "T", "", 22, 2, 4, 1},
    {0x015, 48, "Y", "", 26, 2, 4, 1},
    {0x016, 49, "U", "", 30, 2, 4, 1},
    {0x017, 50, "I", "", 34, 2, 4, 1},
    {0x018, 51, "O", "", 38, 2, 4, 1},
    {0x019, 52, "P", "", 42, 2, 4, 1},
    {0x01A, 53, "[", "{", 46, 2, 4, 1},
    {0x01B, 54, "]", "}", 50, 2, 4, 1},
    {0x01C, 76, "Enter", "", 55, 2, 5, 2},
    {0x153, 56, "Del", "", 61, 2, 4, 1},
    {0x14F, 57, "End", "", 65, 2, 4, 1},
    {0x151, 58, "Page Down", "", 69, 2, 4, 1},
    {0x047, 59, "7", "", 74, 2, 4, 1},
    {0x048, 60, "8", "", 78, 2, 4, 1},
    {0x049, 61, "9", "", 82, 2, 4, 1},
    {0x04E, 62, "+", "", 86, 2, 4, 2},
    // Home row.
    {0x03A, 63, "Caps Lock", "", 0, 3, 7, 1},
    {0x01E, 64, "A", "", 7, 3, 4, 1},
    {0x01F, 65, "S", "", 11, 3, 4, 1},
    {0x020, 66, "D", "", 15, 3, 4, 1},
    {0x021, 67, "F", "", 19, 3, 4, 1},
    {0x022, 68, "G", "", 23, 3, 4, 1},
    {0x023, 69, "H", "", 27, 3, 4, 1},
    {0x024, 70, "J", "", 31, 3, 4, 1},
    {0x025, 71, "K", "", 35, 3, 4, 1},
    {0x026, 72, "L", "", 39, 3, 4, 1},
    {0x027, 73, ";", ":", 43, 3, 4, 1},
    {0x028, 74, "'", "\"", 47, 3, 4, 1},
    {0x02B, 75, "\\", "|", 51, 3, 4, 1},
    {0x04B, 80, "4", "", 74, 3, 4, 1},
    {0x04C, 81, "5", "", 78, 3, 4, 1},
    {0x04D, 82, "6", "", 82, 3, 4, 1},
    // Bottom letter row.
    {0x02A, 84, "Shift", "", 0, 4, 5, 1},
    {0x056, 85, "K45", "", 5, 4, 4, 1},
    {0x02C, 86, "Z", "", 9, 4, 4, 1},
    {0x02D, 87, "X", "", 13, 4, 4, 1},
    {0x02E, 88, "C", "", 17, 4, 4, 1},
    {0x02F, 89, "V", "", 21, 4, 4, 1},
    {0x030, 90, "B", "", 25, 4, 4, 1},
    {0x031, 91, "N", "", 29, 4, 4, 1},
    {0x032, 92, "M", "", 33, 4, 4, 1},
    {0x033, 93, ",", "<", 37, 4, 4, 1},
    {0x034, 94, ".", ">", 41, 4, 4, 1},
    {0x035, 95, "/", "?", 45, 4, 4, 1},
    {0x073, 96, "K56", "", 49, 4, 4, 1},
    {0x036, 97, "Shift", "", 53, 4, 7, 1},
    {0x148, 99, "\u2191", "", 65, 4, 4, 1},
    {0x04F, 101, "1", "", 74, 4, 4, 1},
    {0x050, 102, "2", "", 78, 4, 4, 1},
    {0x051, 103, "3", "", 82, 4, 4, 1},
    {0x11C, 104, "Enter", "", 86, 4, 4, 2},
    // Space row; Fn sits between right Win and App.
    {0x01D, 105, "Ctrl", "", 0, 5, 5, 1},
    {0x15B, 106, "Win", "", 5, 5, 5, 1},
    {0x038, 107, "Alt", "", 10, 5, 5, 1},
    {0x039, 108, "", "", 15, 5, 25, 1},
    {0x138, 109, "Alt", "", 40, 5, 4, 1},
    {0x15C, 116, "Win", "", 44, 5, 4, 1},
    {0x15D, 111, "Menu", "", 52, 5, 4, 1},
    {0x11D, 113, "Ctrl", "", 56, 5, 4, 1},
    {0x14B, 119, "\u2190", "", 61, 5, 4, 1},
    {0x150, 120, "\u2193", "", 65, 5, 4, 1},
    {0x14D, 121, "\u2192", "", 69, 5, 4, 1},
    {0x052, 123, "0", "", 74, 5, 8, 1},
    {0x053, 124, ".", "", 82, 5, 4, 1},
};

constexpr int kFnQuarter = 48;
constexpr int kGInnerQuarter = -5;
constexpr int kGOuterQuarter = -10;

}  // namespace

const std::vector<KeyCapSpec>& KeyCaps() {
  return kKeyCaps;
}

int KeyCodeToRow(uint16_t code) {
  if (code < 0x100) return code;
  if (code < 0x200) return static_cast<int8_t>(code & 0xFF) + 128;
  return code - 0x100;
}

QString KeyLayoutName(uint16_t code) {
  return QStringLiteral("KEY_%1").arg(KeyCodeToRow(code), 3, 16, QLatin1Char('0')).toUpper();
}

bool IsFlipKey(uint16_t code) {
  return code >= 0x03B && code <= 0x03E;
}

int KeyboardGeometry::RowTop(int row) const {
  if (row == 0) return originY;
  return originY + kPitch + kFunctionRowGap + (row - 1) * kPitch;
}

QRect KeyboardGeometry::Cap(int quarter, int row, int widthQuarters, int heightRows) const {
  return QRect(originX + quarter * kQuarter, RowTop(row), widthQuarters * kQuarter - kGap,
               heightRows * kPitch - kGap);
}

QRect KeyboardGeometry::FlipZone() const {
  const QRect first = Cap(7, 0);
  const QRect last = Cap(19, 0);
  return QRect(first.topLeft(), last.bottomRight());
}

QRect KeyboardGeometry::FlipKey(int index) const {
  const QRect zone = FlipZone();
  const int left = zone.left() + index * kPitch;
  const int right = index == 3 ? zone.right() + 1 : left + kPitch;
  return QRect(left, zone.top(), right - left, zone.height());
}

QRect KeyboardGeometry::DKey(int index) const {
  const QRect zone = FlipZone();
  const auto edge = [&](int i) {
    return zone.left() + static_cast<int>(std::lround(i * zone.width() / 6.0));
  };
  return QRect(edge(index), zone.top(), edge(index + 1) - edge(index), zone.height());
}

QRect KeyboardGeometry::GKey(int index) const {
  // G1-G5 down the inner column beside the main block, G6-G9 in the outer column below its
  // first row.
  if (index < 5) return Cap(kGInnerQuarter, index + 1);
  return Cap(kGOuterQuarter, index - 5 + 2);
}

QRect KeyboardGeometry::GCluster() const {
  const QRect topLeft = Cap(kGOuterQuarter, 0);
  const QRect bottomRight = Cap(kGInnerQuarter, 5);
  return QRect(topLeft.topLeft(), bottomRight.bottomRight()).adjusted(-6, -6, 6, 6);
}

int KeyboardGeometry::LeftEdge() const {
  return originX + kGOuterQuarter * kQuarter;
}
int KeyboardGeometry::RightEdge() const {
  return originX + 90 * kQuarter - kGap;
}
int KeyboardGeometry::BottomEdge() const {
  return RowTop(5) + kPitch - kGap;
}

QRect KeyboardGeometry::Fn() const {
  return Cap(kFnQuarter, 5);
}

}  // namespace skingen
