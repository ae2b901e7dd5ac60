// The keys a Linux keyboard reports, by evdev code, with what a Windows keyboard message carries
// for the same key: its scan code in set 1 (with the E0 prefix as the extended flag) and the
// virtual key of a US layout. Key capture and macro recording work on those messages.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

namespace platform {

// The virtual key of keys a US layout gives none; the scan code alone names them.
inline constexpr uint8_t kVkNone = 0xFF;

struct EvdevKey {
  uint16_t evdevCode = 0;
  uint8_t scanCode = 0;   // set-1 make code, without the E0 prefix
  bool extended = false;  // the make code has the E0 prefix
  uint8_t virtualKey = kVkNone;
  // The system delivers only the key's release (Print Screen, and the Korean keys that send no
  // break code); its press is never seen.
  bool releaseOnly = false;
};

namespace evdev_key_rows {

constexpr EvdevKey Key(uint16_t evdev, uint8_t scan, uint8_t vk) {
  return {evdev, scan, false, vk, false};
}
constexpr EvdevKey E0Key(uint16_t evdev, uint8_t scan, uint8_t vk) {
  return {evdev, scan, true, vk, false};
}
constexpr EvdevKey ReleaseOnly(EvdevKey key) {
  key.releaseOnly = true;
  return key;
}

// Evdev codes 1 to 88 were laid out after set 1, so most keys carry the same number in both.
// Windows reports Num Lock as 0x45 with the extended flag, and Pause (whose make code is an E1
// sequence) as 0x45 without it.
// Modifiers carry the generic virtual keys VK_SHIFT, VK_CONTROL and VK_MENU, as keyboard messages
// do. Keypad keys carry their Num Lock on virtual keys. Sorted by evdev code.
// clang-format off
inline constexpr EvdevKey kListed[] = {
    Key(1, 0x01, 0x1B),      // Esc
    Key(2, 0x02, 0x31),      // 1
    Key(3, 0x03, 0x32),      // 2
    Key(4, 0x04, 0x33),      // 3
    Key(5, 0x05, 0x34),      // 4
    Key(6, 0x06, 0x35),      // 5
    Key(7, 0x07, 0x36),      // 6
    Key(8, 0x08, 0x37),      // 7
    Key(9, 0x09, 0x38),      // 8
    Key(10, 0x0A, 0x39),     // 9
    Key(11, 0x0B, 0x30),     // 0
    Key(12, 0x0C, 0xBD),     // -
    Key(13, 0x0D, 0xBB),     // =
    Key(14, 0x0E, 0x08),     // Backspace
    Key(15, 0x0F, 0x09),     // Tab
    Key(16, 0x10, 0x51),     // Q
    Key(17, 0x11, 0x57),     // W
    Key(18, 0x12, 0x45),     // E
    Key(19, 0x13, 0x52),     // R
    Key(20, 0x14, 0x54),     // T
    Key(21, 0x15, 0x59),     // Y
    Key(22, 0x16, 0x55),     // U
    Key(23, 0x17, 0x49),     // I
    Key(24, 0x18, 0x4F),     // O
    Key(25, 0x19, 0x50),     // P
    Key(26, 0x1A, 0xDB),     // [
    Key(27, 0x1B, 0xDD),     // ]
    Key(28, 0x1C, 0x0D),     // Enter
    Key(29, 0x1D, 0x11),     // left Ctrl
    Key(30, 0x1E, 0x41),     // A
    Key(31, 0x1F, 0x53),     // S
    Key(32, 0x20, 0x44),     // D
    Key(33, 0x21, 0x46),     // F
    Key(34, 0x22, 0x47),     // G
    Key(35, 0x23, 0x48),     // H
    Key(36, 0x24, 0x4A),     // J
    Key(37, 0x25, 0x4B),     // K
    Key(38, 0x26, 0x4C),     // L
    Key(39, 0x27, 0xBA),     // ;
    Key(40, 0x28, 0xDE),     // '
    Key(41, 0x29, 0xC0),     // `
    Key(42, 0x2A, 0x10),     // left Shift
    Key(43, 0x2B, 0xDC),     // backslash
    Key(44, 0x2C, 0x5A),     // Z
    Key(45, 0x2D, 0x58),     // X
    Key(46, 0x2E, 0x43),     // C
    Key(47, 0x2F, 0x56),     // V
    Key(48, 0x30, 0x42),     // B
    Key(49, 0x31, 0x4E),     // N
    Key(50, 0x32, 0x4D),     // M
    Key(51, 0x33, 0xBC),     // ,
    Key(52, 0x34, 0xBE),     // .
    Key(53, 0x35, 0xBF),     // /
    Key(54, 0x36, 0x10),     // right Shift
    Key(55, 0x37, 0x6A),     // keypad *
    Key(56, 0x38, 0x12),     // left Alt
    Key(57, 0x39, 0x20),     // Space
    Key(58, 0x3A, 0x14),     // Caps Lock
    Key(59, 0x3B, 0x70),     // F1
    Key(60, 0x3C, 0x71),     // F2
    Key(61, 0x3D, 0x72),     // F3
    Key(62, 0x3E, 0x73),     // F4
    Key(63, 0x3F, 0x74),     // F5
    Key(64, 0x40, 0x75),     // F6
    Key(65, 0x41, 0x76),     // F7
    Key(66, 0x42, 0x77),     // F8
    Key(67, 0x43, 0x78),     // F9
    Key(68, 0x44, 0x79),     // F10
    E0Key(69, 0x45, 0x90),   // Num Lock
    Key(70, 0x46, 0x91),     // Scroll Lock
    Key(71, 0x47, 0x67),     // keypad 7
    Key(72, 0x48, 0x68),     // keypad 8
    Key(73, 0x49, 0x69),     // keypad 9
    Key(74, 0x4A, 0x6D),     // keypad -
    Key(75, 0x4B, 0x64),     // keypad 4
    Key(76, 0x4C, 0x65),     // keypad 5
    Key(77, 0x4D, 0x66),     // keypad 6
    Key(78, 0x4E, 0x6B),     // keypad +
    Key(79, 0x4F, 0x61),     // keypad 1
    Key(80, 0x50, 0x62),     // keypad 2
    Key(81, 0x51, 0x63),     // keypad 3
    Key(82, 0x52, 0x60),     // keypad 0
    Key(83, 0x53, 0x6E),     // keypad .
    Key(86, 0x56, 0xE2),     // the key beside left Shift on ISO keyboards (VK_OEM_102)
    Key(87, 0x57, 0x7A),     // F11
    Key(88, 0x58, 0x7B),     // F12
    Key(89, 0x73, 0xC1),     // Ro, the Brazilian /? key (VK_ABNT_C1)
    Key(92, 0x79, kVkNone),  // Henkan
    Key(93, 0x70, kVkNone),  // Katakana/Hiragana
    Key(94, 0x7B, kVkNone),  // Muhenkan
    E0Key(96, 0x1C, 0x0D),   // keypad Enter
    E0Key(97, 0x1D, 0x11),   // right Ctrl
    E0Key(98, 0x35, 0x6F),   // keypad /
    ReleaseOnly(E0Key(99, 0x37, 0x2C)),  // Print Screen
    E0Key(100, 0x38, 0x12),  // right Alt
    E0Key(102, 0x47, 0x24),  // Home
    E0Key(103, 0x48, 0x26),  // Up
    E0Key(104, 0x49, 0x21),  // Page Up
    E0Key(105, 0x4B, 0x25),  // Left
    E0Key(106, 0x4D, 0x27),  // Right
    E0Key(107, 0x4F, 0x23),  // End
    E0Key(108, 0x50, 0x28),  // Down
    E0Key(109, 0x51, 0x22),  // Page Down
    E0Key(110, 0x52, 0x2D),  // Insert
    E0Key(111, 0x53, 0x2E),  // Delete
    E0Key(113, 0x20, 0xAD),  // Mute
    E0Key(114, 0x2E, 0xAE),  // Volume Down
    E0Key(115, 0x30, 0xAF),  // Volume Up
    Key(119, 0x45, 0x13),    // Pause
    Key(121, 0x7E, 0xC2),    // keypad comma, the Brazilian keypad . (VK_ABNT_C2)
    ReleaseOnly(Key(122, 0x72, kVkNone)),  // Hangul
    ReleaseOnly(Key(123, 0x71, kVkNone)),  // Hanja
    Key(124, 0x7D, kVkNone),               // Yen
    E0Key(125, 0x5B, 0x5B),  // left Windows
    E0Key(126, 0x5C, 0x5C),  // right Windows
    E0Key(127, 0x5D, 0x5D),  // Menu (App)
    E0Key(128, 0x68, 0xA9),  // browser Stop
    E0Key(140, 0x21, 0xB7),  // Calculator
    E0Key(144, 0x6B, 0xB6),  // My Computer, as USB keyboards report it (local machine browser)
    E0Key(155, 0x6C, 0xB4),  // Mail
    E0Key(156, 0x66, 0xAB),  // browser Favorites
    E0Key(157, 0x6B, 0xB6),  // My Computer
    E0Key(158, 0x6A, 0xA6),  // browser Back
    E0Key(159, 0x69, 0xA7),  // browser Forward
    E0Key(163, 0x19, 0xB0),  // Next Track
    E0Key(164, 0x22, 0xB3),  // Play/Pause
    E0Key(165, 0x10, 0xB1),  // Previous Track
    E0Key(166, 0x24, 0xB2),  // Stop
    E0Key(171, 0x6D, 0xB5),  // Media Player, as USB keyboards report it (control configuration)
    E0Key(172, 0x32, 0xAC),  // browser Home
    E0Key(173, 0x67, 0xA8),  // browser Refresh
    Key(183, 0x64, 0x7C),    // F13
    E0Key(217, 0x65, 0xAA),  // browser Search
    E0Key(226, 0x6D, 0xB5),  // Media Player
};
// clang-format on

// Strictly ascending, so each code has one entry and the lookup may search by halves.
constexpr bool StrictlyAscending() {
  for (std::size_t i = 1; i < std::size(kListed); ++i) {
    if (kListed[i - 1].evdevCode >= kListed[i].evdevCode) return false;
  }
  return true;
}
static_assert(StrictlyAscending());

}  // namespace evdev_key_rows

// Every key the program knows, by evdev code.
inline constexpr std::span<const EvdevKey> EvdevKeyTable = evdev_key_rows::kListed;
static_assert(EvdevKeyTable.size() == 134);

// The entry of an evdev code; none for a key the program does not know.
constexpr const EvdevKey* FindEvdevKey(uint32_t evdevCode) {
  const auto it =
      std::lower_bound(EvdevKeyTable.begin(), EvdevKeyTable.end(), evdevCode,
                       [](const EvdevKey& key, uint32_t code) { return key.evdevCode < code; });
  return it != EvdevKeyTable.end() && it->evdevCode == evdevCode ? &*it : nullptr;
}

}  // namespace platform
