// The program's language: which one is chosen, where it is kept, and how windows hear of it.
//
// The choice is kept in the user's registry as a Windows language id under
// Software\VX270LX_MQ4417, value dwLanguageId (32-bit number); 0 or no value means not chosen yet,
// in which case the desktop's language decides and the result is stored.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace app {

inline constexpr uint32_t kEnglishLanguageId = 1033;     // Lang0409.ini
inline constexpr uint32_t kPortugueseLanguageId = 4166;  // Lang1046.ini, Brazilian Portuguese
inline constexpr uint32_t kSpanishLanguageId = 0x0C0A;   // Lang0C0A.ini
inline constexpr uint32_t kGermanLanguageId = 0x0407;    // Lang0407.ini
inline constexpr uint32_t kFrenchLanguageId = 0x040C;    // Lang040C.ini
inline constexpr uint32_t kRussianLanguageId = 0x0419;   // Lang0419.ini

// The program's languages, in the order of their indexes: each one's Windows language id, whose
// four hexadecimal digits name its file (assets/LangXXXX.ini), and the primary language of the
// desktop languages that choose it. A new language is one line here and its language file.
struct ProgramLanguage {
  uint32_t id;
  uint32_t primary;
};
inline constexpr std::array<ProgramLanguage, 6> kProgramLanguages{{
    {kEnglishLanguageId, 0x09},
    {kPortugueseLanguageId, 0x16},
    {kSpanishLanguageId, 0x0A},
    {kGermanLanguageId, 0x07},
    {kFrenchLanguageId, 0x0C},
    {kRussianLanguageId, 0x19},
}};

// The languages by index; slots after the program's languages, if any, are free and never chosen.
inline constexpr std::array<uint32_t, 6> kLanguageIds = [] {
  std::array<uint32_t, 6> ids{};
  for (std::size_t i = 0; i < kProgramLanguages.size(); ++i) ids[i] = kProgramLanguages[i].id;
  return ids;
}();
static_assert(kProgramLanguages.size() <= kLanguageIds.size(), "six language slots at most");

inline constexpr std::string_view kLanguageKeyPath = "Software\\VX270LX_MQ4417";
inline constexpr std::string_view kLanguageIdValue = "dwLanguageId";

// The language notification: every window that receives it with wParam kLanguageTag re-reads its
// texts in the language whose index is lParam, and ignores it with any other wParam.
inline constexpr uint32_t kLanguageMessage = 20545;
inline constexpr uint32_t kLanguageTag = 0x4C414E47;  // the letters "LANG"

// The stored language id, choosing and storing one first when none is stored. When the registry
// key is not available nothing is read or stored, and the desktop's language decides at each call.
uint32_t CurrentLanguageId();

// The index of CurrentLanguageId in the table; 0 when it is not there.
int CurrentLanguageIndex();
int LanguageIndexOf(uint32_t languageId);

// Stores the language of the index as the user's choice (the button menu's Language entry); false
// when it cannot be stored or the index is outside the table. The windows hear of it through the
// language notification, which the caller sends.
bool ChooseLanguage(int languageIndex);

// The language index that goes into the notification's lParam: 0 for an index of 6 or more.
int NotificationLanguageIndex(int languageIndex);

// The desktop's language id mapped to the program's: any language of a program language's primary
// language gives that one (any Portuguese 4166, any English 1033, any Spanish 0x0C0A, and so on); Chinese (Hong Kong) 3076 gives
// 2052; any other stays.
uint32_t MapSystemLanguage(uint32_t systemLanguageId);

// The language file of a language index; an index outside 0 to 5 is taken as 0. Formed afresh at
// each call from the program folder.
std::filesystem::path LanguageFilePath(int languageIndex);

// Opens or creates the language's registry key; at start-up (ResolveProgramPaths). False when it
// is not available, which lasts until it is opened again.
bool OpenLanguageKey();

}  // namespace app
