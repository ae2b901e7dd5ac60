// The macro editor's rules for what the user types and adds: action delays, loop counts, the ids
// and names of new macros.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/macro_record.hpp"
#include "model/notice.hpp"

namespace model {

// Edited delays are whole multiples of 10 ms.
inline constexpr uint32_t kDelayStepMs = 10;

struct DelayEntry {
  std::optional<uint32_t> delay;  // none: not accepted, the action keeps its delay
  std::optional<Notice> notice;   // "MACRO_ACTION_ERR_DELAY_MAX" with 40000, for a delay too long

  friend bool operator==(const DelayEntry&, const DelayEntry&) = default;
};

// The first line of a delay cell: decimal digits only (anything else, and an empty line, is not
// accepted). Above 40000 it becomes 40000 with the message; then it is cut down to a multiple of
// 10.
DelayEntry ParseActionDelay(std::string_view text);

struct LoopCountEntry {
  uint8_t loopCount = 1;  // 1 to 255
  bool rewrite = false;   // the box is to show loopCount instead of what was typed

  friend bool operator==(const LoopCountEntry&, const LoopCountEntry&) = default;
};

// The loop count box as a decimal integer: below 1 it becomes 1 and above 255 it becomes 255, and
// the box shows the replacement. Text that is no number counts as 1 and is replaced too; an empty
// box counts as 1 and stays empty, so the user can type a new number into it.
LoopCountEntry ParseLoopCount(std::string_view text);

// The lowest id from 1 to 100 no macro of the list uses (ids outside that range are ignored); 0
// when all are taken.
uint16_t LowestFreeMacroId(std::span<const MacroRecord> macros);

// The name of the next macro the user adds: the prefix and the counter's next number, skipping
// every number whose name an existing name begins with, case ignored ("Macro 1" is skipped while
// "Macro 10" exists). The counter starts again at 0 when the list is empty.
std::u16string NextNewMacroName(std::span<const MacroRecord> macros, std::string_view prefix,
                                int& counter);

}  // namespace model
