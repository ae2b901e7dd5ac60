// Names of keys, key-table records, media and keyboard functions that do not depend on the
// language: the words of the configuration's text form and of zelvorctl's key commands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/key_assignment.hpp"
#include "model/key_code.hpp"

namespace model {

struct NamedKey {
  KeyCode code;
  std::string_view name;
};

// One name for every key of the key table. Row 0x136 is the E0-flagged form of Right Shift.
// clang-format off
inline constexpr NamedKey kKeyIdentifiers[] = {
    {0x001, "Esc"}, {0x002, "Digit1"}, {0x003, "Digit2"}, {0x004, "Digit3"}, {0x005, "Digit4"},
    {0x006, "Digit5"}, {0x007, "Digit6"}, {0x008, "Digit7"}, {0x009, "Digit8"},
    {0x00A, "Digit9"}, {0x00B, "Digit0"}, {0x00C, "Minus"}, {0x00D, "Equal"},
    {0x00E, "Backspace"}, {0x00F, "Tab"}, {0x010, "Q"}, {0x011, "W"}, {0x012, "E"}, {0x013, "R"},
    {0x014, "T"}, {0x015, "Y"}, {0x016, "U"}, {0x017, "I"}, {0x018, "O"}, {0x019, "P"},
    {0x01A, "LeftBracket"}, {0x01B, "RightBracket"}, {0x01C, "Enter"}, {0x01D, "LeftCtrl"},
    {0x01E, "A"}, {0x01F, "S"}, {0x020, "D"}, {0x021, "F"}, {0x022, "G"}, {0x023, "H"},
    {0x024, "J"}, {0x025, "K"}, {0x026, "L"}, {0x027, "Semicolon"}, {0x028, "Quote"},
    {0x029, "Backquote"}, {0x02A, "LeftShift"}, {0x02B, "Backslash"}, {0x02C, "Z"}, {0x02D, "X"},
    {0x02E, "C"}, {0x02F, "V"}, {0x030, "B"}, {0x031, "N"}, {0x032, "M"}, {0x033, "Comma"},
    {0x034, "Period"}, {0x035, "Slash"}, {0x036, "RightShift"}, {0x037, "NumpadMultiply"},
    {0x038, "LeftAlt"}, {0x039, "Space"}, {0x03A, "CapsLock"}, {0x03B, "F1"}, {0x03C, "F2"},
    {0x03D, "F3"}, {0x03E, "F4"}, {0x03F, "F5"}, {0x040, "F6"}, {0x041, "F7"}, {0x042, "F8"},
    {0x043, "F9"}, {0x044, "F10"}, {0x045, "Pause"}, {0x046, "ScrollLock"}, {0x047, "Numpad7"},
    {0x048, "Numpad8"}, {0x049, "Numpad9"}, {0x04A, "NumpadSubtract"}, {0x04B, "Numpad4"},
    {0x04C, "Numpad5"}, {0x04D, "Numpad6"}, {0x04E, "NumpadAdd"}, {0x04F, "Numpad1"},
    {0x050, "Numpad2"}, {0x051, "Numpad3"}, {0x052, "Numpad0"}, {0x053, "NumpadDecimal"},
    {0x054, "SysReq"}, {0x056, "K45"}, {0x057, "F11"}, {0x058, "F12"}, {0x064, "F13"},
    {0x070, "Roma"}, {0x071, "Hanja"}, {0x072, "Hangul"}, {0x073, "K56"}, {0x079, "Convert"},
    {0x07B, "NonConvert"}, {0x07D, "K14"}, {0x07E, "K107"}, {0x110, "PreviousTrack"},
    {0x119, "NextTrack"}, {0x11C, "NumpadEnter"}, {0x11D, "RightCtrl"}, {0x120, "Mute"},
    {0x121, "Calculator"}, {0x122, "PlayPause"}, {0x124, "Stop"}, {0x12E, "VolumeDown"},
    {0x130, "VolumeUp"}, {0x132, "BrowserHome"}, {0x135, "NumpadDivide"},
    {0x136, "RightShiftE0"}, {0x137, "PrintScreen"}, {0x138, "RightAlt"}, {0x145, "NumLock"},
    {0x146, "Break"}, {0x147, "Home"}, {0x148, "Up"}, {0x149, "PageUp"}, {0x14B, "Left"},
    {0x14D, "Right"}, {0x14F, "End"}, {0x150, "Down"}, {0x151, "PageDown"}, {0x152, "Insert"},
    {0x153, "Delete"}, {0x15B, "LeftWin"}, {0x15C, "RightWin"}, {0x15D, "Menu"},
    {0x15E, "Power"}, {0x15F, "Sleep"}, {0x161, "WheelUp"}, {0x162, "WheelDown"},
    {0x163, "Wake"}, {0x165, "BrowserSearch"}, {0x166, "BrowserFavorites"},
    {0x167, "BrowserRefresh"}, {0x168, "BrowserStop"}, {0x169, "BrowserForward"},
    {0x16A, "BrowserBack"}, {0x16B, "ThisPC"}, {0x16C, "Mail"}, {0x16D, "MediaPlayer"},
    {0x16E, "PanLeft"}, {0x16F, "PanRight"}, {0x170, "DoubleClick"}, {0x171, "MouseLeft"},
    {0x172, "MouseRight"}, {0x173, "MouseMiddle"}, {0x174, "ZoomOut"}, {0x175, "ZoomIn"},
    {0x176, "Copy"}, {0x177, "Cut"}, {0x178, "Paste"}, {0x179, "Minimize"},
    {0x17A, "Maximize"}, {0x17B, "Word"}, {0x17C, "Excel"}, {0x17D, "PowerPoint"},
    {0x17E, "Calendar"},
};
// clang-format on

// The keyboard functions by number (the language's "FUNC_KEY_DESC1" to "FUNC_KEY_DESC11").
inline constexpr std::array<std::string_view, kKeyboardFunctionCount> kFunctionIdentifiers = {
    "LockWindowsKey", "NextLightingMode", "PreviousLightingMode",
    "BrightnessUp",   "BrightnessDown",   "SpeedUp",
    "SpeedDown",      "SwitchProfile",    "ChangeReportRate",
    "FactoryReset",   "SwitchGKeyBank",
};

// A key's name; for a code without one, its number as "0x1A5".
std::string KeyIdentifier(KeyCode code);
// The code a name or a "0x..." number (up to 0xFFFF) stands for; none for anything else.
std::optional<KeyCode> KeyOfIdentifier(std::string_view name);

// A table record's name: its key's name for the key table's rows, "G1" to "G9" and "bank2.G1" to
// "bank2.G9" for the G-key slots, "record300" for the records no key has.
std::string RecordIdentifier(int record);
// The record 0 to 511 a name stands for; none for anything else.
std::optional<int> RecordOfIdentifier(std::string_view name);

// The media function's name (its key's name); none for an index beyond the media table.
std::optional<std::string_view> MediaIdentifier(uint32_t index);
std::optional<uint32_t> MediaOfIdentifier(std::string_view name);

std::optional<std::string_view> FunctionIdentifier(uint32_t number);
std::optional<uint32_t> FunctionOfIdentifier(std::string_view name);

}  // namespace model
