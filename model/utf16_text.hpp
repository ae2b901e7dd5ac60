// The UTF-16 of the model's texts (macro names, text slots, key names) beside the UTF-8 of the
// language and settings files.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_encoding.hpp"

namespace model {

using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

// The text cut to at most maxUnits UTF-16 units, never between the two halves of a pair.
std::u16string_view CutUtf16(std::u16string_view text, std::size_t maxUnits);

// Whether the text begins with the prefix when case is ignored: the capitals of ASCII, Latin-1,
// Greek and Cyrillic match their small letters, which covers the names the program's languages
// give and users type.
bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

}  // namespace model
