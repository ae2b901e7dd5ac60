// The key table: for each row of a key code, its virtual key, its place in the key pick list,
// its display-name key and the code the keyboard knows it by.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/key_code.hpp"

namespace model {

// Stored in PickIndex for rows that are not in the key pick list.
inline constexpr uint16_t kNoPick = 0xFFFF;
// The virtual key of keys that have none.
inline constexpr uint8_t kNoVirtualKey = 0xFF;

struct KeyRow {
  // Windows virtual key; on the numeric keypad the one it gives with Num Lock on. The function
  // pseudo keys carry private numbers 0x88 to 0x8C and 0x97 to 0x9F.
  uint8_t VirtualKey = 0;
  // The virtual key with Num Lock off; differs from VirtualKey only on the numeric keypad.
  uint8_t VirtualKeyNumLockOff = 0;
  // 0 to 106 in the key pick list, 108 to 112 for the mouse buttons and the wheel.
  uint16_t PickIndex = kNoPick;
  // Key of the display name in the language file's section "TEXT"; empty for rows without a key.
  std::string_view NameKey;
  // The English name, for listings that do without a language file.
  std::string_view DefaultName;
  // The keyboard's code for the key: HID keyboard usage; 0x81 to 0x83 system control; 0xC0 + m
  // for entry m of the consumer-usage list; 0xF1 to 0xF5 mouse buttons and wheel; 0 none.
  uint8_t DeviceUsage = 0;
};

namespace key_table_rows {

inline constexpr uint8_t kSameVk = 0;  // Num Lock off gives the same virtual key

struct Listed {
  KeyCode code;
  std::string_view nameKey;
  std::string_view defaultName;
  uint16_t pickIndex;
  uint8_t virtualKey;
  uint8_t virtualKeyNumLockOff;
  uint8_t deviceUsage;
};

// Every key the program knows, by code. Rows 0x036 and 0x136 are both Right Shift: the second
// is the E0-flagged form some keyboards report, and searches from row 0 meet the first.
// Pause and Break share device usage 0x48; searches from the usage meet Pause first.
// clang-format off
inline constexpr Listed kListed[] = {
    // code  name key  name  pick  VK  VK with Num Lock off  device usage
    {0x001, "IDS_KEYBOARD_ESC", "Esc", 37, 0x1B, kSameVk, 0x29},
    {0x002, "IDS_KEYBOARD_1", "1", 26, 0x31, kSameVk, 0x1E},
    {0x003, "IDS_KEYBOARD_2", "2", 27, 0x32, kSameVk, 0x1F},
    {0x004, "IDS_KEYBOARD_3", "3", 28, 0x33, kSameVk, 0x20},
    {0x005, "IDS_KEYBOARD_4", "4", 29, 0x34, kSameVk, 0x21},
    {0x006, "IDS_KEYBOARD_5", "5", 30, 0x35, kSameVk, 0x22},
    {0x007, "IDS_KEYBOARD_6", "6", 31, 0x36, kSameVk, 0x23},
    {0x008, "IDS_KEYBOARD_7", "7", 32, 0x37, kSameVk, 0x24},
    {0x009, "IDS_KEYBOARD_8", "8", 33, 0x38, kSameVk, 0x25},
    {0x00A, "IDS_KEYBOARD_9", "9", 34, 0x39, kSameVk, 0x26},
    {0x00B, "IDS_KEYBOARD_0", "0", 35, 0x30, kSameVk, 0x27},
    {0x00C, "IDS_KEYBOARD_MINUS", "-", 41, 0xBD, kSameVk, 0x2D},
    {0x00D, "IDS_KEYBOARD_EQU", "=", 42, 0xBB, kSameVk, 0x2E},
    {0x00E, "IDS_KEYBOARD_BS", "Backspace", 38, 0x08, kSameVk, 0x2A},
    {0x00F, "IDS_KEYBOARD_TAB", "Tab", 39, 0x09, kSameVk, 0x2B},
    {0x010, "IDS_KEYBOARD_Q", "Q", 16, 0x51, kSameVk, 0x14},
    {0x011, "IDS_KEYBOARD_W", "W", 22, 0x57, kSameVk, 0x1A},
    {0x012, "IDS_KEYBOARD_E", "E", 4, 0x45, kSameVk, 0x08},
    {0x013, "IDS_KEYBOARD_R", "R", 17, 0x52, kSameVk, 0x15},
    {0x014, "IDS_KEYBOARD_T", "T", 19, 0x54, kSameVk, 0x17},
    {0x015, "IDS_KEYBOARD_Y", "Y", 24, 0x59, kSameVk, 0x1C},
    {0x016, "IDS_KEYBOARD_U", "U", 20, 0x55, kSameVk, 0x18},
    {0x017, "IDS_KEYBOARD_I", "I", 8, 0x49, kSameVk, 0x0C},
    {0x018, "IDS_KEYBOARD_O", "O", 14, 0x4F, kSameVk, 0x12},
    {0x019, "IDS_KEYBOARD_P", "P", 15, 0x50, kSameVk, 0x13},
    {0x01A, "IDS_KEYBOARD_SB1", "[", 43, 0xDB, kSameVk, 0x2F},
    {0x01B, "IDS_KEYBOARD_SB2", "]", 44, 0xDD, kSameVk, 0x30},
    {0x01C, "IDS_KEYBOARD_ENTER", "Enter", 36, 0x0D, kSameVk, 0x28},
    {0x01D, "IDS_KEYBOARD_LCTRL", "Ctrl", 99, 0xA2, kSameVk, 0xE0},
    {0x01E, "IDS_KEYBOARD_A", "A", 0, 0x41, kSameVk, 0x04},
    {0x01F, "IDS_KEYBOARD_S", "S", 18, 0x53, kSameVk, 0x16},
    {0x020, "IDS_KEYBOARD_D", "D", 3, 0x44, kSameVk, 0x07},
    {0x021, "IDS_KEYBOARD_F", "F", 5, 0x46, kSameVk, 0x09},
    {0x022, "IDS_KEYBOARD_G", "G", 6, 0x47, kSameVk, 0x0A},
    {0x023, "IDS_KEYBOARD_H", "H", 7, 0x48, kSameVk, 0x0B},
    {0x024, "IDS_KEYBOARD_J", "J", 9, 0x4A, kSameVk, 0x0D},
    {0x025, "IDS_KEYBOARD_K", "K", 10, 0x4B, kSameVk, 0x0E},
    {0x026, "IDS_KEYBOARD_L", "L", 11, 0x4C, kSameVk, 0x0F},
    {0x027, "IDS_KEYBOARD_SEM", ";", 46, 0xBA, kSameVk, 0x33},
    {0x028, "IDS_KEYBOARD_QUOT", "'", 47, 0xDE, kSameVk, 0x34},
    {0x029, "IDS_KEYBOARD_AID1", "`", 48, 0xC0, kSameVk, 0x35},
    {0x02A, "IDS_KEYBOARD_LSHIFT", "Shift", 100, 0xA0, kSameVk, 0xE1},
    {0x02B, "IDS_KEYBOARD_AV", "\\", 45, 0xDC, kSameVk, 0x31},
    {0x02C, "IDS_KEYBOARD_Z", "Z", 25, 0x5A, kSameVk, 0x1D},
    {0x02D, "IDS_KEYBOARD_X", "X", 23, 0x58, kSameVk, 0x1B},
    {0x02E, "IDS_KEYBOARD_C", "C", 2, 0x43, kSameVk, 0x06},
    {0x02F, "IDS_KEYBOARD_V", "V", 21, 0x56, kSameVk, 0x19},
    {0x030, "IDS_KEYBOARD_B", "B", 1, 0x42, kSameVk, 0x05},
    {0x031, "IDS_KEYBOARD_N", "N", 13, 0x4E, kSameVk, 0x11},
    {0x032, "IDS_KEYBOARD_M", "M", 12, 0x4D, kSameVk, 0x10},
    {0x033, "IDS_KEYBOARD_COMMA", ",", 49, 0xBC, kSameVk, 0x36},
    {0x034, "IDS_KEYBOARD_PER", ".", 50, 0xBE, kSameVk, 0x37},
    {0x035, "IDS_KEYBOARD_VIR", "/", 51, 0xBF, kSameVk, 0x38},
    {0x036, "IDS_KEYBOARD_RSHIFT", "Right Shift", 104, 0xA1, kSameVk, 0xE5},
    {0x037, "IDS_KEYBOARD_S_AST", "Num *", 81, 0x6A, kSameVk, 0x55},
    {0x038, "IDS_KEYBOARD_LALT", "Alt", 101, 0xA4, kSameVk, 0xE2},
    {0x039, "IDS_KEYBOARD_SPACE", "Space", 40, 0x20, kSameVk, 0x2C},
    {0x03A, "IDS_KEYBOARD_CAPS", "Caps Lock", 78, 0x14, kSameVk, 0x39},
    {0x03B, "IDS_KEYBOARD_F1", "F1", 52, 0x70, kSameVk, 0x3A},
    {0x03C, "IDS_KEYBOARD_F2", "F2", 53, 0x71, kSameVk, 0x3B},
    {0x03D, "IDS_KEYBOARD_F3", "F3", 54, 0x72, kSameVk, 0x3C},
    {0x03E, "IDS_KEYBOARD_F4", "F4", 55, 0x73, kSameVk, 0x3D},
    {0x03F, "IDS_KEYBOARD_F5", "F5", 56, 0x74, kSameVk, 0x3E},
    {0x040, "IDS_KEYBOARD_F6", "F6", 57, 0x75, kSameVk, 0x3F},
    {0x041, "IDS_KEYBOARD_F7", "F7", 58, 0x76, kSameVk, 0x40},
    {0x042, "IDS_KEYBOARD_F8", "F8", 59, 0x77, kSameVk, 0x41},
    {0x043, "IDS_KEYBOARD_F9", "F9", 60, 0x78, kSameVk, 0x42},
    {0x044, "IDS_KEYBOARD_F10", "F10", 61, 0x79, kSameVk, 0x43},
    {0x045, "IDS_KEYBOARD_PAUSE", "Pause", 65, 0x13, kSameVk, 0x48},
    {0x046, "IDS_KEYBOARD_SCROLL", "Scroll Lock", 77, 0x91, kSameVk, 0x47},
    {0x047, "IDS_KEYBOARD_S_7", "Num 7", 91, 0x67, 0x24, 0x5F},
    {0x048, "IDS_KEYBOARD_S_8", "Num 8", 92, 0x68, 0x26, 0x60},
    {0x049, "IDS_KEYBOARD_S_9", "Num 9", 93, 0x69, 0x21, 0x61},
    {0x04A, "IDS_KEYBOARD_S_MINUS", "Num -", 82, 0x6D, kSameVk, 0x56},
    {0x04B, "IDS_KEYBOARD_S_4", "Num 4", 88, 0x64, 0x25, 0x5C},
    {0x04C, "IDS_KEYBOARD_S_5", "Num 5", 89, 0x65, 0x0C, 0x5D},
    {0x04D, "IDS_KEYBOARD_S_6", "Num 6", 90, 0x66, 0x27, 0x5E},
    {0x04E, "IDS_KEYBOARD_S_PLUS", "Num +", 83, 0x6B, kSameVk, 0x57},
    {0x04F, "IDS_KEYBOARD_S_1", "Num 1", 85, 0x61, 0x23, 0x59},
    {0x050, "IDS_KEYBOARD_S_2", "Num 2", 86, 0x62, 0x28, 0x5A},
    {0x051, "IDS_KEYBOARD_S_3", "Num 3", 87, 0x63, 0x22, 0x5B},
    {0x052, "IDS_KEYBOARD_S_0", "Num 0", 94, 0x60, 0x2D, 0x62},
    {0x053, "IDS_KEYBOARD_S_DEL", "Num .", 95, 0x6E, 0x2E, 0x63},
    {0x054, "IDS_KEYBOARD_SYSREQ", "Sys Req", kNoPick, 0x2C, kSameVk, 0x00},
    {0x056, "IDS_KEYBOARD_K45", "K45", 96, 0xE2, kSameVk, 0x64},
    {0x057, "IDS_KEYBOARD_F11", "F11", 62, 0x7A, kSameVk, 0x44},
    {0x058, "IDS_KEYBOARD_F12", "F12", 63, 0x7B, kSameVk, 0x45},
    {0x064, "", "F13", kNoPick, 0x7C, kSameVk, 0x00},
    {0x070, "IDS_KEYBOARD_ROMA", "ROMA (133)", kNoPick, 0xFF, kSameVk, 0x88},
    {0x071, "IDS_KEYBOARD_KL", "KL", kNoPick, 0xE9, kSameVk, 0x91},
    {0x072, "IDS_KEYBOARD_KR", "KR", kNoPick, 0xFF, kSameVk, 0x90},
    {0x073, "IDS_KEYBOARD_K56", "K56", 97, 0xC1, kSameVk, 0x87},
    {0x079, "IDS_KEYBOARD_CHG", "CHG (132)", kNoPick, 0xFF, kSameVk, 0x8A},
    {0x07B, "IDS_KEYBOARD_N_CHG", "N-CHG (131)", kNoPick, 0xEB, kSameVk, 0x8B},
    {0x07D, "IDS_KEYBOARD_K14", "K14", kNoPick, 0xFF, kSameVk, 0x89},
    {0x07E, "IDS_KEYBOARD_K107", "K107", kNoPick, 0xC2, kSameVk, 0x85},
    {0x110, "MEDIA_PREV_TRACK_4", "Prev Track", kNoPick, 0xB1, kSameVk, 0xD0},
    {0x119, "MEDIA_Next_TRACK_5", "Next Track", kNoPick, 0xB0, kSameVk, 0xD1},
    {0x11C, "IDS_KEYBOARD_S_ENTER", "Num Enter", 84, 0x0D, kSameVk, 0x58},
    {0x11D, "IDS_KEYBOARD_RCTRL", "Right Ctrl", 103, 0xA3, kSameVk, 0xE4},
    {0x120, "MEDIA_MUTE_8", "Mute", kNoPick, 0xAD, kSameVk, 0xCD},
    {0x121, "MEDIA_CALC_17", "Calc", kNoPick, 0xB7, kSameVk, 0xC4},
    {0x122, "MEDIA_PALY_PAUSE_2", "Play/Pause", kNoPick, 0xB3, kSameVk, 0xCE},
    {0x124, "MEDIA_STOP_PALY_3", "Stop Play", kNoPick, 0xB2, kSameVk, 0xCF},
    {0x12E, "MEDIA_V_LOW_6", "V-", kNoPick, 0xAE, kSameVk, 0xC1},
    {0x130, "MEDIA_V_ADD_7", "V+", kNoPick, 0xAF, kSameVk, 0xC0},
    {0x132, "MEDIA_WWW_HOME_9", "WWW Home", kNoPick, 0xAC, kSameVk, 0xC7},
    {0x135, "IDS_KEYBOARD_S_VIR", "Num /", 80, 0x6F, kSameVk, 0x54},
    {0x136, "IDS_KEYBOARD_RSHIFT", "Right Shift", 104, 0xA1, kSameVk, 0xE5},
    {0x137, "IDS_KEYBOARD_PRINT", "Print Screen", 64, 0x2C, kSameVk, 0x46},
    {0x138, "IDS_KEYBOARD_RALT", "Right Alt", 105, 0xA5, kSameVk, 0xE6},
    {0x145, "IDS_KEYBOARD_NUM", "Num Lock", 79, 0x90, kSameVk, 0x53},
    {0x146, "IDS_KEYBOARD_BREAK", "Break", 66, 0x03, kSameVk, 0x48},
    {0x147, "IDS_KEYBOARD_HOME", "Home", 69, 0x24, kSameVk, 0x4A},
    {0x148, "IDS_KEYBOARD_UP", "↑", 73, 0x26, kSameVk, 0x52},
    {0x149, "IDS_KEYBOARD_PAGE_UP", "Page Up", 71, 0x21, kSameVk, 0x4B},
    {0x14B, "IDS_KEYBOARD_LEFT", "←", 75, 0x25, kSameVk, 0x50},
    {0x14D, "IDS_KEYBOARD_RIGHT", "→", 76, 0x27, kSameVk, 0x4F},
    {0x14F, "IDS_KEYBOARD_END", "End", 70, 0x23, kSameVk, 0x4D},
    {0x150, "IDS_KEYBOARD_DOWN", "↓", 74, 0x28, kSameVk, 0x51},
    {0x151, "IDS_KEYBOARD_PAGE_DOWN", "Page Down", 72, 0x22, kSameVk, 0x4E},
    {0x152, "IDS_KEYBOARD_INSERT", "Insert", 67, 0x2D, kSameVk, 0x49},
    {0x153, "IDS_KEYBOARD_DELETE", "Delete", 68, 0x2E, kSameVk, 0x4C},
    {0x15B, "IDS_KEYBOARD_LWIN", "Win", 102, 0x5B, kSameVk, 0xE3},
    {0x15C, "IDS_KEYBOARD_RWIN", "Right Win", 106, 0x5C, kSameVk, 0xE7},
    {0x15D, "IDS_KEYBOARD_APP", "App", 98, 0x5D, kSameVk, 0x65},
    {0x15E, "IDS_KEYBOARD_POWER", "Power", kNoPick, 0xFF, kSameVk, 0x81},
    {0x15F, "IDS_KEYBOARD_SLEEP", "Sleep", kNoPick, 0x5F, kSameVk, 0x82},
    {0x161, "IDS_KEYBOARD_ROLL_UP", "Roll Up", 111, 0xD1, kSameVk, 0xF4},
    {0x162, "IDS_KEYBOARD_ROLL_DOWN", "Roll Down", 112, 0xD2, kSameVk, 0xF5},
    {0x163, "IDS_KEYBOARD_WAKE", "Wake", kNoPick, 0xFF, kSameVk, 0x83},
    {0x165, "MEDIA_WWW_SEARCH_15", "WWW Search", kNoPick, 0xAA, kSameVk, 0xC6},
    {0x166, "MEDIA_WWW_FAVORITE_14", "WWW Favorite", kNoPick, 0xAB, kSameVk, 0xCC},
    {0x167, "MEDIA_WWW_REFRESH_10", "WWW Refresh", kNoPick, 0xA8, kSameVk, 0xCB},
    {0x168, "MEDIA_WWW_STOP_11", "WWW Stop", kNoPick, 0xA9, kSameVk, 0xCA},
    {0x169, "MEDIA_WWW_FORWARD_13", "WWW Forward", kNoPick, 0xA7, kSameVk, 0xC9},
    {0x16A, "MEDIA_WWW_BACK_12", "WWW Back", kNoPick, 0xA6, kSameVk, 0xC8},
    {0x16B, "MEDIA_MY_PC_16", "My PC", kNoPick, 0xB6, kSameVk, 0xC5},
    {0x16C, "MEDIA_MAIL_18", "Mail", kNoPick, 0xB4, kSameVk, 0xC3},
    {0x16D, "MEDIA_PALYER_1", "Media Player", kNoPick, 0xB5, kSameVk, 0xC2},
    {0x16E, "IDS_KEYBOARD_MOU_PANLEFT", "Pan Left", kNoPick, 0x88, kSameVk, 0x00},
    {0x16F, "IDS_KEYBOARD_MOU_PANRIGHT", "Pan Right", kNoPick, 0x89, kSameVk, 0x00},
    {0x170, "IDS_KEYBOARD_MOU_DBCLICK", "Double Click", kNoPick, 0x8A, kSameVk, 0x00},
    {0x171, "IDS_KEYBOARD_MOU_LEFT", "Left Button", 108, 0x01, kSameVk, 0xF1},
    {0x172, "IDS_KEYBOARD_MOU_RIGHT", "Right Button", 109, 0x02, kSameVk, 0xF2},
    {0x173, "IDS_KEYBOARD_MOU_MIDDLE", "Middle Button", 110, 0x04, kSameVk, 0xF3},
    {0x174, "IDS_KEYBOARD_FUNC_ZOOMOUT", "Zoom-", kNoPick, 0x8B, kSameVk, 0xD2},
    {0x175, "IDS_KEYBOARD_FUNC_ZOOMIN", "Zoom+", kNoPick, 0x8C, kSameVk, 0xD3},
    {0x176, "IDS_KEYBOARD_FUNC_COPY", "Copy", kNoPick, 0x97, kSameVk, 0x00},
    {0x177, "IDS_KEYBOARD_FUNC_CUT", "Cut", kNoPick, 0x98, kSameVk, 0x00},
    {0x178, "IDS_KEYBOARD_FUNC_PASTE", "Paste", kNoPick, 0x99, kSameVk, 0x00},
    {0x179, "IDS_KEYBOARD_FUNC_MINI", "Minimize", kNoPick, 0x9A, kSameVk, 0x00},
    {0x17A, "IDS_KEYBOARD_FUNC_MAXI", "Maximize", kNoPick, 0x9B, kSameVk, 0x00},
    {0x17B, "IDS_KEYBOARD_FUNC_WORD", "Word", kNoPick, 0x9C, kSameVk, 0xD4},
    {0x17C, "IDS_KEYBOARD_FUNC_EXCEL", "Excel", kNoPick, 0x9D, kSameVk, 0xD5},
    {0x17D, "IDS_KEYBOARD_FUNC_POWERPOINT", "PowerPoint", kNoPick, 0x9E, kSameVk, 0x00},
    {0x17E, "IDS_KEYBOARD_FUNC_CALENDAR", "Calendar", kNoPick, 0x9F, kSameVk, 0x00},
};
// clang-format on

constexpr std::array<KeyRow, kKeyTableRows> Build() {
  std::array<KeyRow, kKeyTableRows> table{};
  for (const Listed& key : kListed) {
    KeyRow& row = table[KeyCodeToRow(key.code)];
    if (!row.DefaultName.empty()) throw "two keys share a row";
    row.VirtualKey = key.virtualKey;
    row.VirtualKeyNumLockOff =
        key.virtualKeyNumLockOff == kSameVk ? key.virtualKey : key.virtualKeyNumLockOff;
    row.PickIndex = key.pickIndex;
    row.NameKey = key.nameKey;
    row.DefaultName = key.defaultName;
    row.DeviceUsage = key.deviceUsage;
  }
  return table;
}

}  // namespace key_table_rows

// 256 rows indexed by KeyCodeToRow; rows without a key are empty (virtual key 0, no pick index,
// no name key, device usage 0).
inline constexpr std::array<KeyRow, kKeyTableRows> KeyTable = key_table_rows::Build();

inline constexpr KeyRow kEmptyKeyRow{};

// The row of a code; codes beyond the table (the G-key slots) get an empty row.
constexpr const KeyRow& KeyRowOf(KeyCode code) {
  int row = KeyCodeToRow(code);
  return row < kKeyTableRows ? KeyTable[row] : kEmptyKeyRow;
}

// The language-file key of a code's display name; empty for codes without a key.
constexpr std::string_view NameKeyOf(KeyCode code) {
  return KeyRowOf(code).NameKey;
}

}  // namespace model
