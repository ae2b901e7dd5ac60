/*
 * Turns typed text into delays and loop counts that fit a macro, and picks ids and names for new
 * macros. Both parsers accept digits through AllDigits and convert them with DigitsValue, which
 * saturates, so overlong numbers reach the range limits instead of being refused. Nothing is
 * remembered between calls except the name counter, which the caller owns.
 */
#include "model/macro_edit_rules.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "model/utf16_text.hpp"

namespace model {
namespace {

constexpr int kMinLoopCount = 1;
constexpr int kMaxLoopCount = 255;

// Without a line break the search gives npos and substr returns the whole text. "20\r\n30" gives
// "20".
std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits as a number, or the largest number for more digits than it holds.
uint64_t DigitsValue(std::string_view digits) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // On overflow from_chars leaves the value at 0, so the largest number is returned explicitly.
  // The text must have passed AllDigits, as other errors are not reported.
  return error == std::errc::result_out_of_range ? UINT64_MAX : value;
}

// An optionally signed decimal integer taking the whole text; none for anything else.
std::optional<long long> WholeInteger(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  // One sign at most is removed, so "+-5" and a lone "-" fail the digit test that follows.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (!AllDigits(text)) return std::nullopt;
  // Capped so that the magnitude fits a signed 64-bit number and can be negated without overflow.
  const uint64_t magnitude = std::min<uint64_t>(DigitsValue(text), INT64_MAX);
  return negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

}  // namespace

DelayEntry ParseActionDelay(std::string_view text) {
  const std::string_view line = FirstLine(text);
  if (!AllDigits(line)) return {};
  DelayEntry entry;
  uint64_t delay = DigitsValue(line);
  if (delay > kMaxMacroDelayMs) {
    delay = kMaxMacroDelayMs;
    entry.notice = Notice{kTextDelayMax, {}, kMaxMacroDelayMs};
  }
  // 47 becomes 40 and 9 becomes 0. 40005 was already lowered to 40000, which is a multiple of 10
  // and stays.
  entry.delay = static_cast<uint32_t>(delay - delay % kDelayStepMs);
  return entry;
}

LoopCountEntry ParseLoopCount(std::string_view text) {
  if (text.empty()) return {};
  const std::optional<long long> number = WholeInteger(text);
  if (!number) return {kMinLoopCount, true};
  const long long clamped = std::clamp<long long>(*number, kMinLoopCount, kMaxLoopCount);
  // "300" gives 255 with a rewrite. "007" gives 7 without one, so the box keeps its zeros.
  return {static_cast<uint8_t>(clamped), clamped != *number};
}

uint16_t LowestFreeMacroId(std::span<const MacroRecord> macros) {
  // One slot more than there are ids, so that an id indexes directly; slot 0 stays unused.
  std::array<bool, kMaxMacros + 1> used{};
  for (const MacroRecord& m : macros) {
    if (m.id >= 1 && m.id <= kMaxMacros) used[m.id] = true;
  }
  for (uint16_t id = 1; id <= kMaxMacros; ++id) {
    if (!used[id]) return id;
  }
  return 0;
}

std::u16string NextNewMacroName(std::span<const MacroRecord> macros, std::string_view prefix,
                                int& counter) {
  if (macros.empty()) counter = 0;
  for (;;) {
    // The counter is raised before use, so numbering starts at 1. Skipped numbers stay counted,
    // and the next call goes on from there.
    std::u16string name = NumberedMacroName(prefix, ++counter);
    const bool taken = std::any_of(macros.begin(), macros.end(), [&](const MacroRecord& m) {
      return StartsWithIgnoringCase(m.Name(), name);
    });
    if (!taken) return name;
  }
}

}  // namespace model
