// Conversions between the UTF-8 of the language and settings files and the UTF-16 of the model's
// texts (macro names, text slots, key names).
#pragma once

#include <string>
#include <string_view>

namespace model {

// Bytes that are not well-formed UTF-8 become U+FFFD each.
std::u16string Utf8ToUtf16(std::string_view text);

// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// The text cut to at most maxUnits UTF-16 units, never between the two halves of a pair.
std::u16string_view CutUtf16(std::u16string_view text, std::size_t maxUnits);

}  // namespace model
