// Every text the user sees, looked up by key in the language file of a language index.
//
// Each call forms the file name afresh and reads the file as it is on disk then (parsed files are
// kept only while they stay the same, ini_file_cache.hpp), so an edited language file takes effect
// at the next lookup. A missing file or key gives "#Error"; a key present with an empty value gives
// an empty text; texts are cut to 259 characters.
#pragma once

#include <string>
#include <string_view>

#include "app/text_keys.hpp"

namespace app {

inline constexpr std::string_view kLangError = "#Error";

// Section "TEXT": captions, tool tips, list entries and messages.
std::string LangText(TextKey key, int languageIndex);
// Section "LIGHT": the labels of the lighting panel ("Usb", "Deng", "Light", ...).
std::string LangLight(std::string_view key, int languageIndex);
// Section "MODE": the name of a lighting mode, keyed by its number in decimal.
std::string LangMode(std::string_view key, int languageIndex);
std::string LangMode(int modeNumber, int languageIndex);

}  // namespace app
