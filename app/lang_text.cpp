/*
 * Turns a key and a language index into the text shown to the user: each public function fixes one
 * section name, and Lookup reads it from the file that LanguageFilePath picks.
 */
#include "app/lang_text.hpp"

#include "app/language.hpp"
#include "platform/ini_file.hpp"

namespace app {
namespace {

std::string Lookup(std::string_view section, std::string_view key, int languageIndex) {
  return platform::ReadIniString(LanguageFilePath(languageIndex), section, key, kLangError,
                                 platform::kIniBufferSize);
}

}  // namespace

std::string LangText(std::string_view key, int languageIndex) {
  return Lookup("TEXT", key, languageIndex);
}

std::string LangLight(std::string_view key, int languageIndex) {
  return Lookup("LIGHT", key, languageIndex);
}

std::string LangMode(std::string_view key, int languageIndex) {
  return Lookup("MODE", key, languageIndex);
}

std::string LangMode(int modeNumber, int languageIndex) {
  // Mode 12 is looked up as "12", without padding.
  return LangMode(std::to_string(modeNumber), languageIndex);
}

}  // namespace app
