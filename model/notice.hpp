// Messages the core asks the windows to show: a language text, filled with a path or a number
// where the text says so. The core never shows a message itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

inline constexpr std::string_view kTextMacroTooLong = "EXTRA_MACRO_TOO_LONG";
inline constexpr std::string_view kTextProfileSpaceTight = "EXTRA_PROFILE_SPACE_TIGHT";
inline constexpr std::string_view kTextRestoreFailed = "MAIN_PROMPT_INPORT";
inline constexpr std::string_view kTextProfileFormatError = "PROFILE_FORMAT_ERROR";
inline constexpr std::string_view kTextDefaultMatrixFailed = "MAIN_DEFAULT_MATRIX_PROMPT";
inline constexpr std::string_view kTextMacroMax = "MACRO_ERR_MAX";
inline constexpr std::string_view kTextDelayMax = "MACRO_ACTION_ERR_DELAY_MAX";

struct Notice {
  std::string_view textKey;                        // a key of section "TEXT"
  std::string path;                                // filled into the text's %s when not empty
  std::optional<long long> number = std::nullopt;  // filled into the text's %d (a limit)

  friend bool operator==(const Notice&, const Notice&) = default;
};

// The text to show, in the language of the index.
std::string NoticeText(const Notice& notice, int languageIndex);

}  // namespace model
