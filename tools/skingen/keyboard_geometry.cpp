/*
 * Turns a table of key placements, counted in quarter keys and rows, into pixel rectangles. The
 * compiler checks the table against the model's key table, and the first call of KeyCaps joins the
 * two by key code so that each cap carries its light. KeyboardGeometry maps units to pixels from
 * an origin its owner sets: Cap does the arithmetic with RowTop, and the flip zone, the G keys and
 * Fn are built on Cap. Apart from the cached list no state is kept, so the geometry methods can be
 * called in any order.
 */
#include "tools/skingen/keyboard_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/key_positions.hpp"

namespace skingen {
namespace {

// Where a key button sits and what its cap says; its light comes from the key table.
struct CapPlacement {
  model::KeyCode code;
  // Both legends are string literals; KeyCapSpec copies just the pointers, which stay valid for
  // the whole run.
  const char* legend;
  const char* shifted;
  // Quarter units express the stagger of the rows in whole numbers: Tab is 6 wide, so Q starts at
  // 6, one and a half keys from the edge.
  int quarter;
  int row;
  int widthQuarters;
  int heightRows;
};

// Full-size layout with the two extra keys beside the shifts: a 15-unit main block, the editing
// block and the keypad, the function row above with F1-F4 set apart as the flip zone. Enter is
// an upright key over two rows.
constexpr CapPlacement kPlacements[] = {
    // Function row.
    {0x001, "Esc", "", 0, 0, 4, 1},
    {0x03B, "F1", "", 7, 0, 4, 1},
    {0x03C, "F2", "", 11, 0, 4, 1},
    {0x03D, "F3", "", 15, 0, 4, 1},
    {0x03E, "F4", "", 19, 0, 4, 1},
    {0x03F, "F5", "", 26, 0, 4, 1},
    {0x040, "F6", "", 30, 0, 4, 1},
    {0x041, "F7", "", 34, 0, 4, 1},
    {0x042, "F8", "", 38, 0, 4, 1},
    {0x043, "F9", "", 44, 0, 4, 1},
    {0x044, "F10", "", 48, 0, 4, 1},
    {0x057, "F11", "", 52, 0, 4, 1},
    {0x058, "F12", "", 56, 0, 4, 1},
    {0x137, "Prt Sc", "", 61, 0, 4, 1},
    {0x046, "Scroll Lock", "", 65, 0, 4, 1},
    {0x045, "Pause", "", 69, 0, 4, 1},
    // Number row.
    {0x029, "`", "~", 0, 1, 4, 1},
    {0x002, "1", "!", 4, 1, 4, 1},
    {0x003, "2", "@", 8, 1, 4, 1},
    {0x004, "3", "#", 12, 1, 4, 1},
    {0x005, "4", "$", 16, 1, 4, 1},
    {0x006, "5", "%", 20, 1, 4, 1},
    {0x007, "6", "^", 24, 1, 4, 1},
    {0x008, "7", "&", 28, 1, 4, 1},
    {0x009, "8", "*", 32, 1, 4, 1},
    {0x00A, "9", "(", 36, 1, 4, 1},
    {0x00B, "0", ")", 40, 1, 4, 1},
    {0x00C, "-", "_", 44, 1, 4, 1},
    {0x00D, "=", "+", 48, 1, 4, 1},
    {0x00E, "Backspace", "", 52, 1, 8, 1},
    {0x152, "Ins", "", 61, 1, 4, 1},
    {0x147, "Home", "", 65, 1, 4, 1},
    {0x149, "Page Up", "", 69, 1, 4, 1},
    {0x145, "Num Lock", "", 74, 1, 4, 1},
    {0x135, "/", "", 78, 1, 4, 1},
    {0x037, "*", "", 82, 1, 4, 1},
    {0x04A, "-", "", 86, 1, 4, 1},
    // Top letter row.
    {0x00F, "Tab", "", 0, 2, 6, 1},
    {0x010, "Q", "", 6, 2, 4, 1},
    {0x011, "W", "", 10, 2, 4, 1},
    {0x012, "E", "", 14, 2, 4, 1},
    {0x013, "R", "", 18, 2, 4, 1},
    {0x014, "T", "", 22, 2, 4, 1},
    {0x015, "Y", "", 26, 2, 4, 1},
    {0x016, "U", "", 30, 2, 4, 1},
    {0x017, "I", "", 34, 2, 4, 1},
    {0x018, "O", "", 38, 2, 4, 1},
    {0x019, "P", "", 42, 2, 4, 1},
    {0x01A, "[", "{", 46, 2, 4, 1},
    {0x01B, "]", "}", 50, 2, 4, 1},
    {0x01C, "Enter", "", 55, 2, 5, 2},
    {0x153, "Del", "", 61, 2, 4, 1},
    {0x14F, "End", "", 65, 2, 4, 1},
    {0x151, "Page Down", "", 69, 2, 4, 1},
    {0x047, "7", "", 74, 2, 4, 1},
    {0x048, "8", "", 78, 2, 4, 1},
    {0x049, "9", "", 82, 2, 4, 1},
    {0x04E, "+", "", 86, 2, 4, 2},
    // Home row.
    {0x03A, "Caps Lock", "", 0, 3, 7, 1},
    {0x01E, "A", "", 7, 3, 4, 1},
    {0x01F, "S", "", 11, 3, 4, 1},
    {0x020, "D", "", 15, 3, 4, 1},
    {0x021, "F", "", 19, 3, 4, 1},
    {0x022, "G", "", 23, 3, 4, 1},
    {0x023, "H", "", 27, 3, 4, 1},
    {0x024, "J", "", 31, 3, 4, 1},
    {0x025, "K", "", 35, 3, 4, 1},
    {0x026, "L", "", 39, 3, 4, 1},
    {0x027, ";", ":", 43, 3, 4, 1},
    {0x028, "'", "\"", 47, 3, 4, 1},
    {0x02B, "\\", "|", 51, 3, 4, 1},
    {0x04B, "4", "", 74, 3, 4, 1},
    {0x04C, "5", "", 78, 3, 4, 1},
    {0x04D, "6", "", 82, 3, 4, 1},
    // Bottom letter row.
    {0x02A, "Shift", "", 0, 4, 5, 1},
    {0x056, "K45", "", 5, 4, 4, 1},
    {0x02C, "Z", "", 9, 4, 4, 1},
    {0x02D, "X", "", 13, 4, 4, 1},
    {0x02E, "C", "", 17, 4, 4, 1},
    {0x02F, "V", "", 21, 4, 4, 1},
    {0x030, "B", "", 25, 4, 4, 1},
    {0x031, "N", "", 29, 4, 4, 1},
    {0x032, "M", "", 33, 4, 4, 1},
    {0x033, ",", "<", 37, 4, 4, 1},
    {0x034, ".", ">", 41, 4, 4, 1},
    {0x035, "/", "?", 45, 4, 4, 1},
    {0x073, "K56", "", 49, 4, 4, 1},
    {0x036, "Shift", "", 53, 4, 7, 1},
    {0x148, "\u2191", "", 65, 4, 4, 1},
    {0x04F, "1", "", 74, 4, 4, 1},
    {0x050, "2", "", 78, 4, 4, 1},
    {0x051, "3", "", 82, 4, 4, 1},
    {0x11C, "Enter", "", 86, 4, 4, 2},
    // Space row; Fn sits between right Win and App.
    {0x01D, "Ctrl", "", 0, 5, 5, 1},
    {0x15B, "Win", "", 5, 5, 5, 1},
    {0x038, "Alt", "", 10, 5, 5, 1},
    {0x039, "", "", 15, 5, 25, 1},
    {0x138, "Alt", "", 40, 5, 4, 1},
    {0x15C, "Win", "", 44, 5, 4, 1},
    {0x15D, "Menu", "", 52, 5, 4, 1},
    {0x11D, "Ctrl", "", 56, 5, 4, 1},
    {0x14B, "\u2190", "", 61, 5, 4, 1},
    {0x150, "\u2193", "", 65, 5, 4, 1},
    {0x14D, "\u2192", "", 69, 5, 4, 1},
    {0x052, "0", "", 74, 5, 8, 1},
    {0x053, ".", "", 82, 5, 4, 1},
};

// Every key button of the key table is placed, once.
constexpr bool EveryKeyPlacedOnce() {
  // The loop below looks only for the table's own codes, so a placement with a code unknown to the
  // table shows up through this size comparison.
  if (std::size(kPlacements) != model::KeyPositionTable.size()) return false;
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    if (std::ranges::count(kPlacements, key.Code, &CapPlacement::code) != 1) return false;
  }
  return true;
}
// A key added to the model without a placement here, or placed twice, stops the build instead of
// leaving a hole in the picture.
static_assert(EveryKeyPlacedOnce());

// In the placements' order, which is the picture's, row by row.
std::vector<KeyCapSpec> BuildKeyCaps() {
  std::vector<KeyCapSpec> caps;
  for (const CapPlacement& p : kPlacements) {
    // The result of find is dereferenced without a test for the end; this rests on the assertion
    // above.
    const model::KeyPosition& key =
        *std::ranges::find(model::KeyPositionTable, p.code, &model::KeyPosition::Code);
    caps.push_back(
        {key.Code, key.Led, p.legend, p.shifted, p.quarter, p.row, p.widthQuarters, p.heightRows});
  }
  return caps;
}

// Fn has no entry in kPlacements, which may hold only keys of the key table, so its place is kept
// here: right after Win (44 plus 4) and right before Menu at 52.
constexpr int kFnQuarter = 48;
// Negative quarters lie left of the main block. A G key is 4 wide, so the inner column ends at -1
// and the outer one at -6, one quarter short of its neighbour.
constexpr int kGInnerQuarter = -5;
constexpr int kGOuterQuarter = -10;

}  // namespace

const std::vector<KeyCapSpec>& KeyCaps() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<KeyCapSpec> caps = BuildKeyCaps();
  return caps;
}

QString KeyLayoutName(model::KeyCode code) {
  // The number is the key's row, not its code. Row 26 gives "KEY_01A": three hex digits padded
  // with zeros, in capitals because arg() writes hex in lower case.
  return QStringLiteral("KEY_%1").arg(model::KeyCodeToRow(code), 3, 16, QLatin1Char('0')).toUpper();
}

bool IsFlipKey(model::KeyCode code) {
  // The four codes are consecutive, and AddKeyboard relies on that when it subtracts 0x03B to get
  // the slice index.
  return code >= 0x03B && code <= 0x03E;
}

int KeyboardGeometry::RowTop(int row) const {
  if (row == 0) return originY;
  // The extra gap lies between the function row and row 1 only. With originY 80, row 1 starts at
  // 80 + 44 + 12 = 136 and row 5 at 312.
  return originY + kPitch + kFunctionRowGap + (row - 1) * kPitch;
}

QRect KeyboardGeometry::Cap(int quarter, int row, int widthQuarters, int heightRows) const {
  // The gap is taken off the right and bottom of the cell, so a wide or tall key also covers the
  // gaps it spans. The upright Enter, 5 quarters by 2 rows, becomes 55 - 4 = 51 by 88 - 4 = 84
  // pixels.
  return QRect(originX + quarter * kQuarter, RowTop(row), widthQuarters * kQuarter - kGap,
               heightRows * kPitch - kGap);
}

QRect KeyboardGeometry::FlipZone() const {
  const QRect first = Cap(7, 0);
  const QRect last = Cap(19, 0);
  // Spans the left edge of F1 to the right edge of F4, gaps between them included: 4 * 44 - 4 =
  // 172 pixels wide.
  return QRect(first.topLeft(), last.bottomRight());
}

QRect KeyboardGeometry::FlipKey(int index) const {
  const QRect zone = FlipZone();
  const int left = zone.left() + index * kPitch;
  // QRect::right() is the last pixel inside, hence the + 1. The slices are 44, 44, 44 and 40 wide,
  // because the zone ends where F4's cap ends, without a trailing gap.
  const int right = index == 3 ? zone.right() + 1 : left + kPitch;
  return QRect(left, zone.top(), right - left, zone.height());
}

QRect KeyboardGeometry::DKey(int index) const {
  const QRect zone = FlipZone();
  const auto edge = [&](int i) {
    // Each edge is rounded from the zone's start, and neighbours share an edge, so no gap or
    // overlap can build up. For 172 pixels the edges are 0, 29, 57, 86, 115, 143 and 172.
    return zone.left() + static_cast<int>(std::lround(i * zone.width() / 6.0));
  };
  return QRect(edge(index), zone.top(), edge(index + 1) - edge(index), zone.height());
}

QRect KeyboardGeometry::GKey(int index) const {
  // G1-G5 down the inner column beside the main block, G6-G9 in the outer column below its
  // first row.
  if (index < 5) return Cap(kGInnerQuarter, index + 1);
  // Index 5, which is G6, lands in row 2 and index 8 in row 5.
  return Cap(kGOuterQuarter, index - 5 + 2);
}

QRect KeyboardGeometry::GCluster() const {
  const QRect topLeft = Cap(kGOuterQuarter, 0);
  const QRect bottomRight = Cap(kGInnerQuarter, 5);
  // Starts at row 0, above the topmost G key, and reaches 6 pixels beyond the caps on every side.
  return QRect(topLeft.topLeft(), bottomRight.bottomRight()).adjusted(-6, -6, 6, 6);
}

int KeyboardGeometry::LeftEdge() const {
  return originX + kGOuterQuarter * kQuarter;
}
int KeyboardGeometry::RightEdge() const {
  // 90 is where the keypad's last column ends: its keys start at quarter 86 and are 4 wide.
  return originX + 90 * kQuarter - kGap;
}
int KeyboardGeometry::BottomEdge() const {
  // One past the last cap pixel, like RightEdge: 312 + 44 - 4 = 352 for an originY of 80.
  return RowTop(5) + kPitch - kGap;
}

QRect KeyboardGeometry::Fn() const {
  return Cap(kFnQuarter, 5);
}

}  // namespace skingen
