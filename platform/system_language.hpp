// The desktop's language as a Windows language id, which is how the program names languages.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The language of the POSIX locale: the first non-empty of LC_ALL, LC_MESSAGES and LANG. The C and
// POSIX locales (and no locale at all) give English (United States), 1033.
uint16_t SystemDefaultLanguageId();

// The Windows language id of a locale name such as "pt_BR.UTF-8" or "en_GB@euro": the id of the
// language and territory when known, else the language's own default id, else 0 for a language
// that has no Windows id here.
uint16_t LanguageIdOfLocale(std::string_view locale);

}  // namespace platform
