// A key's code on the keyboard side as a HID {page, usage} pair, both ways.
#pragma once

#include <cstdint>

#include "model/key_code.hpp"

namespace model {

// HID usage pages as the keyboard uses them; page 2 stands for the mouse functions.
inline constexpr uint16_t kUsagePageNone = 0;
inline constexpr uint16_t kUsagePageSystemControl = 1;
inline constexpr uint16_t kUsagePageMouse = 2;
inline constexpr uint16_t kUsagePageKeyboard = 7;
inline constexpr uint16_t kUsagePageConsumer = 12;

struct UsagePair {
  uint16_t page = kUsagePageNone;
  uint16_t usage = 0;

  friend constexpr bool operator==(const UsagePair&, const UsagePair&) = default;
};
static_assert(sizeof(UsagePair) == 4);

// From the row's device usage u: 0 or 0xFF give {0, 0}; 0x81 to 0x83 {1, u}; 0xF1 to 0xF8
// {2, u}; every other value, the media device usages among them, {7, u}.
UsagePair KeyCodeToUsage(KeyCode code);

// The code of the first row whose device usage matches the pair, or 0. Page 7 matches the usage
// as it is, page 1 only 0x81 to 0x83, page 12 through the consumer-usage list; other pages and
// a zero usage match nothing.
KeyCode UsageToKeyCode(UsagePair pair);

}  // namespace model
