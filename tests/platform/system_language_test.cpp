/*
 * Checks how a POSIX locale name becomes a Windows language id, and which environment variable
 * supplies that name.
 */
#include "platform/system_language.hpp"

#include <gtest/gtest.h>

#include "tests/support/temp_home.hpp"

namespace platform {
namespace {

TEST(SystemLanguage, LocaleNamesGiveWindowsLanguageIds) {
  const struct {
    const char* locale;
    uint16_t id;
  } cases[] = {
      {"en_US.UTF-8", 1033}, {"en_GB.UTF-8", 2057}, {"en_AU", 3081},
      {"en", 1033},          {"pt_BR.UTF-8", 1046}, {"pt_PT.UTF-8@euro", 2070},
      {"pt", 1046},          {"zh_HK.UTF-8", 3076}, {"zh_CN.GB18030", 2052},
      {"zh_TW", 1028},       {"de_AT@euro", 3079},  {"de_BE", 1031},
      {"fr-CA", 3084},       {"JA_jp", 1041},       {"C", 1033},
      {"POSIX", 1033},       {"C.UTF-8", 1033},     {"", 1033},
      {"tlh_KX", 0},
  };
  // Case, charset and @modifier do not matter. An unlisted region falls back to its language, so
  // de_BE gives 1031, while an unknown language gives 0 and not English.
  for (const auto& c : cases) EXPECT_EQ(LanguageIdOfLocale(c.locale), c.id) << c.locale;
}

TEST(SystemLanguage, TakesTheFirstLocaleVariableThatIsSet) {
  zelvor_test::TempHome home;  // starts with none of them set
  EXPECT_EQ(SystemDefaultLanguageId(), 1033);
  home.Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(SystemDefaultLanguageId(), 1046);
  home.Set("LC_MESSAGES", "de_DE.UTF-8");
  EXPECT_EQ(SystemDefaultLanguageId(), 1031);
  // An empty LC_ALL counts as unset, so LC_MESSAGES still decides; once filled, it outranks both
  // others.
  home.Set("LC_ALL", "");
  EXPECT_EQ(SystemDefaultLanguageId(), 1031);
  home.Set("LC_ALL", "zh_HK.UTF-8");
  EXPECT_EQ(SystemDefaultLanguageId(), 3076);
}

}  // namespace
}  // namespace platform
