/*
 * Fetches display texts by section and key. The public functions each fix a section, and Lookup
 * turns the language index into a file path and reads it through the shared INI cache, with
 * kLangError as the default.
 */
#include "app/lang_text.hpp"

#include "app/ini_file_cache.hpp"
#include "app/language.hpp"

namespace app {
namespace {

std::string Lookup(std::string_view section, std::string_view key, int languageIndex) {
  return IniCache().Read(LanguageFilePath(languageIndex), section, key, kLangError,
                         platform::kIniBufferSize);
}

}  // namespace

std::string LangText(TextKey key, int languageIndex) {
  return Lookup("TEXT", key.View(), languageIndex);
}

std::string LangLight(std::string_view key, int languageIndex) {
  return Lookup("LIGHT", key, languageIndex);
}

std::string LangMode(std::string_view key, int languageIndex) {
  return Lookup("MODE", key, languageIndex);
}

std::string LangMode(int modeNumber, int languageIndex) {
  // Mode 7 is looked up under "7", without padding.
  return LangMode(std::to_string(modeNumber), languageIndex);
}

}  // namespace app
