// A macro as the model and the profile files hold it: a named list of presses and releases with
// the pause after each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/key_code.hpp"

namespace model {

inline constexpr int kMaxMacros = 100;
inline constexpr int kMaxMacroActions = 2000;
inline constexpr int kMaxMacroNameChars = 249;
inline constexpr int kMacroNameUnits = 250;  // the name field, terminator included
inline constexpr uint32_t kMaxMacroDelayMs = 40000;

inline constexpr uint16_t kActionPress = 0;
inline constexpr uint16_t kActionRelease = 1;

// 8 bytes: the pause after the action, the key, press or release.
struct MacroAction {
  uint32_t delay = 0;  // milliseconds
  KeyCode key = kNoKey;
  uint16_t type = kActionPress;

  friend bool operator==(const MacroAction&, const MacroAction&) = default;
};
static_assert(sizeof(MacroAction) == 8);

// 16512 bytes, little-endian. The bytes the format keeps zero are carried as read, and so are
// the name units after the terminator and the actions after the action count.
struct MacroRecord {
  std::array<char16_t, kMacroNameUnits> name{};  // zero-terminated UTF-16
  uint8_t loopCount = 1;                         // 1 to 255: how often the keyboard plays it
  uint8_t zero501 = 0;
  uint16_t newMacro = 0;  // 1 while the macro exists only in the assignment dialog
  uint16_t zero504 = 0;
  uint16_t id = 0;           // 1 to 100; key assignments find the macro by it
  uint16_t actionCount = 0;  // 0 to 2000
  uint16_t zero510 = 0;
  std::array<MacroAction, kMaxMacroActions> actions{};

  // The name up to its terminator (at most 249 characters).
  std::u16string_view Name() const;
  // Sets the name, cut to 249 characters; the rest of the field becomes zero.
  void SetName(std::u16string_view text);
  // The actions in use; a count above the limit (from a damaged file) gives the first 2000.
  std::span<const MacroAction> UsedActions() const;

  friend bool operator==(const MacroRecord&, const MacroRecord&) = default;
};
static_assert(sizeof(MacroRecord) == 16512);
inline constexpr std::size_t kMacroRecordSize = 16512;

// The name the program gives a macro of its own: the language's "MACRO_NEW_PREFIX" text, shown
// as it is, followed by a number.
std::u16string NumberedMacroName(std::string_view prefix, int number);

void EncodeMacroRecord(const MacroRecord& record, std::span<uint8_t, kMacroRecordSize> out);
void DecodeMacroRecord(std::span<const uint8_t, kMacroRecordSize> bytes, MacroRecord& record);

}  // namespace model
