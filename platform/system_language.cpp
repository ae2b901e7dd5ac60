/*
 * Maps a POSIX locale name to a Windows language id through a fixed table. SystemDefaultLanguageId
 * takes the name from the environment and passes it to LanguageIdOfLocale, which cuts off codeset
 * and modifier, brings both codes to the table's case and searches the rows. A row with the exact
 * territory wins over the language's row without one. Nothing is cached, so a changed environment
 * shows at the next call.
 */
#include "platform/system_language.hpp"

#include <array>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Equal to 0x0409, the id in the table's "en" row without territory: 4 * 256 + 9 = 1033.
constexpr uint16_t kEnglishUnitedStates = 1033;

// One row of the table. The codes must be written in the case noted on each field, because the
// lookup compares them exactly after changing the case of its input. A language also needs a row
// with an empty territory, or its unlisted territories give 0.
struct LocaleLanguage {
  std::string_view language;   // ISO 639 code, lower case
  std::string_view territory;  // ISO 3166 code, upper case; empty for the language's default
  // For example 0x0807, German in Switzerland, is primary language 0x07 with sublanguage 2, since
  // 2 << 10 is 0x0800.
  uint16_t id;
};

// Windows language ids: primary language in the low 10 bits, sublanguage above.
constexpr std::array kLanguages{
    LocaleLanguage{"af", "", 0x0436},   LocaleLanguage{"ar", "", 0x0401},
    LocaleLanguage{"ar", "EG", 0x0C01}, LocaleLanguage{"ar", "AE", 0x3801},
    LocaleLanguage{"be", "", 0x0423},   LocaleLanguage{"bg", "", 0x0402},
    LocaleLanguage{"ca", "", 0x0403},   LocaleLanguage{"cs", "", 0x0405},
    LocaleLanguage{"da", "", 0x0406},   LocaleLanguage{"de", "", 0x0407},
    LocaleLanguage{"de", "CH", 0x0807}, LocaleLanguage{"de", "AT", 0x0C07},
    LocaleLanguage{"de", "LU", 0x1007}, LocaleLanguage{"de", "LI", 0x1407},
    LocaleLanguage{"el", "", 0x0408},   LocaleLanguage{"en", "", 0x0409},
    LocaleLanguage{"en", "GB", 0x0809}, LocaleLanguage{"en", "AU", 0x0C09},
    LocaleLanguage{"en", "CA", 0x1009}, LocaleLanguage{"en", "NZ", 0x1409},
    LocaleLanguage{"en", "IE", 0x1809}, LocaleLanguage{"en", "ZA", 0x1C09},
    LocaleLanguage{"en", "JM", 0x2009}, LocaleLanguage{"en", "BZ", 0x2809},
    LocaleLanguage{"en", "TT", 0x2C09}, LocaleLanguage{"en", "ZW", 0x3009},
    LocaleLanguage{"en", "PH", 0x3409}, LocaleLanguage{"en", "IN", 0x4009},
    LocaleLanguage{"en", "MY", 0x4409}, LocaleLanguage{"en", "SG", 0x4809},
    LocaleLanguage{"es", "", 0x0C0A},   LocaleLanguage{"es", "MX", 0x080A},
    LocaleLanguage{"es", "CO", 0x240A}, LocaleLanguage{"es", "AR", 0x2C0A},
    LocaleLanguage{"es", "CL", 0x340A}, LocaleLanguage{"es", "US", 0x540A},
    LocaleLanguage{"et", "", 0x0425},   LocaleLanguage{"eu", "", 0x042D},
    LocaleLanguage{"fa", "", 0x0429},   LocaleLanguage{"fi", "", 0x040B},
    LocaleLanguage{"fr", "", 0x040C},   LocaleLanguage{"fr", "BE", 0x080C},
    LocaleLanguage{"fr", "CA", 0x0C0C}, LocaleLanguage{"fr", "CH", 0x100C},
    LocaleLanguage{"fr", "LU", 0x140C}, LocaleLanguage{"gl", "", 0x0456},
    LocaleLanguage{"he", "", 0x040D},   LocaleLanguage{"hi", "", 0x0439},
    LocaleLanguage{"hr", "", 0x041A},   LocaleLanguage{"hu", "", 0x040E},
    LocaleLanguage{"hy", "", 0x042B},   LocaleLanguage{"id", "", 0x0421},
    LocaleLanguage{"is", "", 0x040F},   LocaleLanguage{"it", "", 0x0410},
    LocaleLanguage{"it", "CH", 0x0810}, LocaleLanguage{"ja", "", 0x0411},
    LocaleLanguage{"ka", "", 0x0437},   LocaleLanguage{"kk", "", 0x043F},
    LocaleLanguage{"ko", "", 0x0412},   LocaleLanguage{"lt", "", 0x0427},
    LocaleLanguage{"lv", "", 0x0426},   LocaleLanguage{"mk", "", 0x042F},
    LocaleLanguage{"ms", "", 0x043E},   LocaleLanguage{"nb", "", 0x0414},
    LocaleLanguage{"nl", "", 0x0413},   LocaleLanguage{"nl", "BE", 0x0813},
    LocaleLanguage{"nn", "", 0x0814},   LocaleLanguage{"no", "", 0x0414},
    LocaleLanguage{"pl", "", 0x0415},   LocaleLanguage{"pt", "", 0x0416},
    LocaleLanguage{"pt", "PT", 0x0816}, LocaleLanguage{"ro", "", 0x0418},
    LocaleLanguage{"ru", "", 0x0419},   LocaleLanguage{"sk", "", 0x041B},
    LocaleLanguage{"sl", "", 0x0424},   LocaleLanguage{"sq", "", 0x041C},
    LocaleLanguage{"sv", "", 0x041D},   LocaleLanguage{"sv", "FI", 0x081D},
    LocaleLanguage{"sw", "", 0x0441},   LocaleLanguage{"th", "", 0x041E},
    LocaleLanguage{"tr", "", 0x041F},   LocaleLanguage{"uk", "", 0x0422},
    LocaleLanguage{"ur", "", 0x0420},   LocaleLanguage{"vi", "", 0x042A},
    LocaleLanguage{"zh", "", 0x0804},   LocaleLanguage{"zh", "TW", 0x0404},
    LocaleLanguage{"zh", "HK", 0x0C04}, LocaleLanguage{"zh", "SG", 0x1004},
    LocaleLanguage{"zh", "MO", 0x1404},
};

// Changes ASCII letters only and does not consult the C locale, so the codes compare alike
// whatever locale the process has set. Other bytes pass through unchanged.
std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

// The counterpart for territories, with the same limits: "ch" becomes "CH", and digits stay as
// they are.
std::string Uppered(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

// A variable that is set but empty counts as unset: with LC_ALL="" and LANG="de_AT.UTF-8" the
// result is the latter. The view points into the environment's own storage, so it must be used
// before that variable is changed.
std::string_view LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

}  // namespace

uint16_t SystemDefaultLanguageId() {
  return LanguageIdOfLocale(LocaleFromEnvironment());
}

uint16_t LanguageIdOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The codeset is gone by now, so "C.UTF-8" is caught here as well. The comparison comes before
  // any change of case and matches only these exact spellings.
  if (locale.empty() || locale == "C" || locale == "POSIX") return kEnglishUnitedStates;
  // A hyphen is accepted too, so "pt-BR" reads like "pt_BR".
  const auto separator = locale.find_first_of("_-");
  const std::string language = Lowered(locale.substr(0, separator));
  // Without the npos test, npos + 1 would wrap to 0 and the whole name would be taken as its own
  // territory, "de" giving "DE".
  const std::string territory =
      separator == std::string_view::npos ? std::string() : Uppered(locale.substr(separator + 1));
  uint16_t fallback = 0;
  for (const LocaleLanguage& entry : kLanguages) {
    if (entry.language != language) continue;
    // A locale without territory matches the language's default row here, both being empty.
    // "de_CH" first passes the default row, which sets the fallback to 0x0407, and then returns
    // 0x0807 from its own row; "de_DE" has no row of its own and ends with the fallback. The
    // search goes on past the default row, so the order of a language's rows does not matter.
    if (entry.territory == territory) return entry.id;
    if (entry.territory.empty()) fallback = entry.id;
  }
  return fallback;
}

}  // namespace platform
