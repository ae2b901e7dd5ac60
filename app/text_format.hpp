// Language texts that the program fills in, printf-style: "UNKNOWN_KEY" with a key code,
// "MACRO_ERR_MAX" and "MACRO_ACTION_ERR_DELAY_MAX" with a limit, "PROFILE_FORMAT_ERROR" with a
// path. A language file is the user's to edit, so a text is never handed to printf: FormatText
// fills the conversions that match the arguments given, in order, and shows every other
// conversion as it is written. Nothing is read beyond the arguments given and %n writes nothing.
// New macro names are the program's own "%s%d" with the text of "MACRO_NEW_PREFIX" as the string,
// so that text is shown as it is, whatever it holds.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

// One value a text is filled with: an integer for %d %i %u %x %X %o, a string for %s.
using TextArg = std::variant<long long, std::string_view>;

// Fills the conversions of format with args. A conversion takes the next argument when its kind
// matches (flags, width and precision up to 255 apply; length modifiers such as l, ll, h or I64
// are accepted and ignored); otherwise it is copied as written and the argument waits for the next
// conversion. "%%" gives "%" and %n gives nothing; an unfinished conversion at the end is copied.
std::string FormatText(std::string_view format, std::initializer_list<TextArg> args);

enum class Placeholder { Integer, String, Unsupported };

// The conversions a text holds, in order (not counting "%%"): what FormatText would fill, and any
// other conversion as Unsupported. A text meant to be filled with one integer gives {Integer}.
std::vector<Placeholder> FormatPlaceholders(std::string_view format);

}  // namespace app
