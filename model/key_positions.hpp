// The key buttons of the main window: their control ids, the keys they show and their lights.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "device/command_numbers.hpp"
#include "model/key_code.hpp"

namespace model {

// The keyboard's device::kLedCount lights form a grid of 6 rows by 21, numbered row by row.
inline constexpr int kLedRows = 6;
inline constexpr int kLedsPerRow = 21;
static_assert(kLedRows * kLedsPerRow == device::kLedCount);
inline constexpr int kKeyPositionCount = 106;

struct KeyPosition {
  uint16_t ControlId = 0;
  KeyCode Code = kNoKey;
  uint8_t Led = 0;
};

// The 106 key buttons in their fixed order.
// clang-format off
inline constexpr std::array<KeyPosition, kKeyPositionCount> KeyPositionTable = {{
    // control  key  LED
    {1058, 0x01E, 64},  // 0 A
    {1075, 0x030, 90},  // 1 B
    {1073, 0x02E, 88},  // 2 C
    {1060, 0x020, 66},  // 3 D
    {1046, 0x012, 45},  // 4 E
    {1061, 0x021, 67},  // 5 F
    {1062, 0x022, 68},  // 6 G
    {1063, 0x023, 69},  // 7 H
    {1051, 0x017, 50},  // 8 I
    {1064, 0x024, 70},  // 9 J
    {1065, 0x025, 71},  // 10 K
    {1066, 0x026, 72},  // 11 L
    {1077, 0x032, 92},  // 12 M
    {1076, 0x031, 91},  // 13 N
    {1052, 0x018, 51},  // 14 O
    {1053, 0x019, 52},  // 15 P
    {1044, 0x010, 43},  // 16 Q
    {1047, 0x013, 46},  // 17 R
    {1059, 0x01F, 65},  // 18 S
    {1048, 0x014, 47},  // 19 T
    {1050, 0x016, 49},  // 20 U
    {1074, 0x02F, 89},  // 21 V
    {1045, 0x011, 44},  // 22 W
    {1072, 0x02D, 87},  // 23 X
    {1049, 0x015, 48},  // 24 Y
    {1071, 0x02C, 86},  // 25 Z
    {1030, 0x002, 22},  // 26 1
    {1031, 0x003, 23},  // 27 2
    {1032, 0x004, 24},  // 28 3
    {1033, 0x005, 25},  // 29 4
    {1034, 0x006, 26},  // 30 5
    {1035, 0x007, 27},  // 31 6
    {1036, 0x008, 28},  // 32 7
    {1037, 0x009, 29},  // 33 8
    {1038, 0x00A, 30},  // 34 9
    {1039, 0x00B, 31},  // 35 0
    {1070, 0x01C, 76},  // 36 Enter
    {1022, 0x001, 0},  // 37 Esc
    {1043, 0x00E, 34},  // 38 Backspace
    {1056, 0x00F, 42},  // 39 Tab
    {1090, 0x039, 108},  // 40 Space
    {1040, 0x00C, 32},  // 41 -
    {1041, 0x00D, 33},  // 42 =
    {1054, 0x01A, 53},  // 43 [
    {1055, 0x01B, 54},  // 44 ]
    {1042, 0x02B, 75},  // 45 backslash
    {1067, 0x027, 73},  // 46 ;
    {1068, 0x028, 74},  // 47 '
    {1029, 0x029, 21},  // 48 grave accent
    {1078, 0x033, 93},  // 49 ,
    {1079, 0x034, 94},  // 50 .
    {1080, 0x035, 95},  // 51 /
    {1010, 0x03B, 1},  // 52 F1
    {1011, 0x03C, 2},  // 53 F2
    {1012, 0x03D, 3},  // 54 F3
    {1013, 0x03E, 4},  // 55 F4
    {1014, 0x03F, 5},  // 56 F5
    {1015, 0x040, 6},  // 57 F6
    {1023, 0x041, 7},  // 58 F7
    {1024, 0x042, 8},  // 59 F8
    {1025, 0x043, 9},  // 60 F9
    {1026, 0x044, 10},  // 61 F10
    {1027, 0x057, 11},  // 62 F11
    {1028, 0x058, 12},  // 63 F12
    {1091, 0x137, 14},  // 64 Print Screen
    {1093, 0x045, 16},  // 65 Pause
    {1094, 0x152, 35},  // 66 Insert
    {1097, 0x153, 56},  // 67 Delete
    {1095, 0x147, 36},  // 68 Home
    {1098, 0x14F, 57},  // 69 End
    {1096, 0x149, 37},  // 70 Page Up
    {1099, 0x151, 58},  // 71 Page Down
    {1103, 0x148, 99},  // 72 ↑
    {1101, 0x150, 120},  // 73 ↓
    {1100, 0x14B, 119},  // 74 ←
    {1102, 0x14D, 121},  // 75 →
    {1092, 0x046, 15},  // 76 Scroll Lock
    {1069, 0x03A, 63},  // 77 Caps Lock
    {1088, 0x15D, 111},  // 78 App
    {1083, 0x01D, 105},  // 79 Ctrl
    {1089, 0x11D, 113},  // 80 Right Ctrl
    {1082, 0x02A, 84},  // 81 Shift
    {1081, 0x036, 97},  // 82 Right Shift
    {1085, 0x038, 107},  // 83 Alt
    {1086, 0x138, 109},  // 84 Right Alt
    {1084, 0x15B, 106},  // 85 Win
    {1087, 0x15C, 116},  // 86 Right Win
    {1115, 0x04F, 101},  // 87 Num 1
    {1116, 0x050, 102},  // 88 Num 2
    {1117, 0x051, 103},  // 89 Num 3
    {1112, 0x04B, 80},  // 90 Num 4
    {1113, 0x04C, 81},  // 91 Num 5
    {1114, 0x04D, 82},  // 92 Num 6
    {1108, 0x047, 59},  // 93 Num 7
    {1109, 0x048, 60},  // 94 Num 8
    {1110, 0x049, 61},  // 95 Num 9
    {1120, 0x052, 123},  // 96 Num 0
    {1104, 0x145, 38},  // 97 Num Lock
    {1118, 0x11C, 104},  // 98 Num Enter
    {1119, 0x053, 124},  // 99 Num .
    {1105, 0x135, 39},  // 100 Num /
    {1106, 0x037, 40},  // 101 Num *
    {1107, 0x04A, 41},  // 102 Num -
    {1111, 0x04E, 62},  // 103 Num +
    {1199, 0x056, 85},  // 104 K45
    {1200, 0x073, 96},  // 105 K56
}};
// clang-format on

// The buttons of G1 to G9; they show slots 1 to 9 or 10 to 18 by the G-key bank.
inline constexpr std::array<uint16_t, 9> GKeyButtonControls = {
    1000, 1001, 1002, 1003, 1004, 1140, 1141, 1142, 1143,
};
// All G keys share one light.
inline constexpr uint8_t kGKeyLed = 125;

// The Fn button has a light but no key code.
inline constexpr uint16_t kFnButtonControl = 1174;
inline constexpr uint8_t kFnLed = 110;

// The position of a key button in KeyPositionTable; none for any other control.
std::optional<std::size_t> PositionOfControl(int controlId);

// The light of a key button, kGKeyLed for a G button, kFnLed for Fn and 0 for any other control.
uint8_t LedOfControl(int controlId);

}  // namespace model
