// What a change the user has not applied says of itself, in the language's words: for the undo
// and redo entries of the menu and for Apply's report. "Profile 1: A → Key (B)", "Profile 2: G3 →
// Macro (Greeting)", "Macro Greeting: 12 actions".
#pragma once

#include <span>
#include <string>

#include "app/text_keys.hpp"
#include "model/ledger.hpp"

namespace model {

inline constexpr app::TextKey kTextLedgerMacro = "LEDGER_MACRO";
inline constexpr app::TextKey kTextLedgerMacroDeleted = "LEDGER_MACRO_DELETED";
inline constexpr app::TextKey kTextLedgerRestore = "LEDGER_RESTORE";
inline constexpr app::TextKey kTextLedgerPaint = "LEDGER_PAINT";
inline constexpr app::TextKey kTextLedgerBaseColour = "LEDGER_BASE_COLOUR";

// A key given a macro is named with the macro list given (the working model's).
std::string DescribeEntry(const LedgerEntry& entry, std::span<const MacroRecord> macros,
                          int languageIndex);

// The language's name of a profile, 0 to 2: "Profile 1" …
std::string ProfileName(int profile, int languageIndex);

}  // namespace model
